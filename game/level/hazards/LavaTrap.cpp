/*
 * Spawns warnings and lava at shuffled points while the player is in an area. The area's events
 * only set the trigger flag and the timing; Update starts the waves and moves them on. Each wave
 * is a small state machine: Serve warns at a point and sets a wait, and once that is over Resume
 * does the due step and either waits again or goes back to Serve for the next point. Leaving the
 * area stops new waves only, so one under way runs on unless the component is disabled.
 */
#include "game/level/hazards/LavaTrap.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "game/player/triggers/PlayerTriggerArea.h"

void LavaTrap::Start() {
    if (PlayerTriggerArea* area = playerTriggerArea.Get()) {
        areaEntered = area->OnTriggerPlayerEnter.Add(this, &LavaTrap::OnAreaEnter);
        areaLeft = area->OnTriggerPlayerExit.Add(this, &LavaTrap::OnAreaExit);
    }
}

void LavaTrap::OnAreaEnter(PlayerP&) {
    checkTrigger = true;
    timeStart = engine::Time::GameTime();
    // Zero lets the first wave start as soon as game time has moved past the entry. Coming back in
    // resets it too, so a new wave need not wait out the old interval.
    TimeSpawn = 0.f;
    enteredFrame = engine::Time::FrameCount();
}

void LavaTrap::OnAreaExit(PlayerP&) {
    checkTrigger = false;
}

void LavaTrap::Update() {
    // The test for the next wave runs here rather than in a routine started every frame: the same
    // answer, without a routine made and dropped each frame.
    if (checkTrigger && engine::Time::FrameCount() != enteredFrame) {
        const float now = engine::Time::GameTime();
        if (now > timeStart + TimeSpawn) {
            // The next interval counts from the actual start, so lateness is not made up: a wave
            // due after 12.50 that starts at 12.51 puts the next one after 15.01.
            timeStart = now;
            TimeSpawn = WaveInterval;
            StartWave();
        }
    }
    const engine::Time::Clock& clock = engine::Time::Internal();
    std::erase_if(waves, [this, &clock](Wave& wave) {
        // As a routine's wait: on a later frame whose game time reaches the end, within rounding.
        const bool over = clock.frameCount > wave.from && clock.gameTime + 1e-9 >= wave.until;
        // A wave takes at most one step per frame, even if a long frame outlasts several waits,
        // and is dropped once Resume returns false.
        return over && !Resume(wave);
    });
}

void LavaTrap::OnDisable() {
    // Waits are discarded without their step, so a point that has only been warned gets no lava.
    waves.clear();
}

void LavaTrap::ShufflePoints() {
    // Relies on the integer Range leaving out its upper bound: with 5 points the first pass draws
    // 0 to 4 and swaps with index 4. An element may be swapped with itself.
    for (int n = static_cast<int>(trans.size()); n >= 2; --n)
        std::swap(trans[static_cast<size_t>(engine::Random::Range(0, n))], trans[static_cast<size_t>(n - 1)]);
}

void LavaTrap::StartWave() {
    ShufflePoints();
    Wave wave;
    // A short list gives a smaller wave. Empty references still count here and are passed over in
    // Serve, so a wave may mark fewer points than its count.
    wave.count = std::min(trans.size(), static_cast<size_t>(PointsPerWave));
    std::copy_n(trans.begin(), wave.count, wave.points.begin());
    // The first warning appears within this call; a wave with no usable point never enters the
    // list.
    if (Serve(wave)) waves.push_back(std::move(wave));
}

bool LavaTrap::Serve(Wave& wave) {
    // Points are served one after another, as returning leaves `next` on the point being waited
    // for. With two points, lava comes at about 0.5 and 1.0 s; in strike mode each point takes
    // about 0.8 s, so the wave ends near 1.6 s.
    for (; wave.next < wave.count; ++wave.next) {
        engine::Transform* point = wave.points[wave.next].Get();
        if (!point) continue;
        if (const VornExtension::RecylableObject* source = warning.Get())
            VornExtension::PoolObjects::Ins()->Spawn(*source,
                                                     point->Position() + engine::Vectors::Up * WarningHeight);
        if (!checkLavaBot) {
            Wait(wave, Wave::Step::Lava, LavaDelay);
            return true;
        }
        // Cleared first so that, if no piece or collider is found, the strike steps have nothing
        // to switch while their waits still run.
        wave.strike.Reset();
        if (const VornExtension::RecylableObject* source = _recylableObject.Get()) {
            if (VornExtension::RecylableObject* piece =
                    VornExtension::PoolObjects::Ins()->Spawn(*source, point))
                wave.strike = engine::Ref<engine::Collider>(
                    piece->gameObject().GetComponentInChildren<engine::Collider>(true));
        }
        Wait(wave, Wave::Step::StrikeOn, StrikeDelay);
        return true;
    }
    return false;
}

bool LavaTrap::Resume(Wave& wave) {
    switch (wave.step) {
        case Wave::Step::Lava:
            // Piece and point are looked up again because either may have gone during the wait.
            if (const VornExtension::RecylableObject* source = _recylableObject.Get())
                if (engine::Transform* point = wave.points[wave.next].Get())
                    VornExtension::PoolObjects::Ins()->Spawn(*source, point);
            break;
        case Wave::Step::StrikeOn:
            if (engine::Collider* strike = wave.strike.Get()) strike->SetEnabled(true);
            // Returns without advancing `next`, since the same point still has to be switched off.
            Wait(wave, Wave::Step::StrikeOff, StrikeTime);
            return true;
        case Wave::Step::StrikeOff:
            if (engine::Collider* strike = wave.strike.Get()) strike->SetEnabled(false);
            wave.strike.Reset();
            break;
    }
    ++wave.next;
    return Serve(wave);
}

void LavaTrap::Wait(Wave& wave, Wave::Step step, float seconds) {
    const engine::Time::Clock& clock = engine::Time::Internal();
    wave.step = step;
    // Counted from this frame's time, not from the end of the previous wait, so frame delays add
    // up over a wave.
    wave.until = clock.gameTime + seconds;
    wave.from = clock.CurrentFrame();
}

std::vector<engine::FieldProblem> LavaTrap::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    // Counts only references that are set: three entries with one empty make two, which is enough.
    const auto points = std::ranges::count_if(trans, [](const auto& point) { return bool(point); });
    if (points < PointsPerWave)
        problems.push_back(
            {"trans", fmt::format("it holds {} spawn point{}; every wave puts lava on {}, so add points",
                                  points, points == 1 ? "" : "s", PointsPerWave)});
    if (!playerTriggerArea)
        problems.push_back({"playerTriggerArea",
                            "it is empty: no wave ever starts; point it at the area the player walks into"});
    return problems;
}

void LavaTrap::RegisterType() {
    engine::TypeRegistry::Component<LavaTrap>("LavaTrap")
        .Field("checkLavaBot", &LavaTrap::checkLavaBot)
        .Field("trans", &LavaTrap::trans)
        .Field("playerTriggerArea", &LavaTrap::playerTriggerArea)
        .Field("_recylableObject", &LavaTrap::_recylableObject)
        .Field("warning", &LavaTrap::warning);
}
