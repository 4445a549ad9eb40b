#include "game/level/hazards/LavaTrap.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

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
    TimeSpawn = 0.f;
    enteredFrame = engine::Time::FrameCount();
}

void LavaTrap::OnAreaExit(PlayerP&) {
    checkTrigger = false;
}

void LavaTrap::Update() {
    // The test for the next wave runs here rather than in a routine started every frame: the same
    // answer, without a routine made and dropped each frame.
    if (!checkTrigger || engine::Time::FrameCount() == enteredFrame) return;
    const float now = engine::Time::GameTime();
    if (!(now > timeStart + TimeSpawn)) return;
    timeStart = now;
    TimeSpawn = WaveInterval;
    StartRoutine(Wave());
}

void LavaTrap::ShufflePoints() {
    for (int n = static_cast<int>(trans.size()); n >= 2; --n)
        std::swap(trans[static_cast<size_t>(engine::Random::Range(0, n))], trans[static_cast<size_t>(n - 1)]);
}

engine::Routine LavaTrap::Wave() {
    ShufflePoints();
    const size_t count = std::min(trans.size(), static_cast<size_t>(PointsPerWave));
    // The points of this wave, whatever happens to the list meanwhile.
    const std::vector<engine::Ref<engine::Transform>> points(
        trans.begin(), trans.begin() + static_cast<std::ptrdiff_t>(count));
    for (const engine::Ref<engine::Transform>& point : points) {
        if (!point) continue;
        if (const VornExtension::RecylableObject* source = warning.Get())
            VornExtension::PoolObjects::Ins()->Spawn(*source,
                                                     point->Position() + engine::Vectors::Up * WarningHeight);
        if (!checkLavaBot) {
            co_await engine::WaitForSeconds{LavaDelay};
            if (const VornExtension::RecylableObject* source = _recylableObject.Get(); source && point)
                VornExtension::PoolObjects::Ins()->Spawn(*source, point.Get());
            continue;
        }
        engine::Ref<engine::Collider> strike;
        if (const VornExtension::RecylableObject* source = _recylableObject.Get()) {
            if (VornExtension::RecylableObject* piece =
                    VornExtension::PoolObjects::Ins()->Spawn(*source, point.Get()))
                strike = engine::Ref<engine::Collider>(
                    piece->gameObject().GetComponentInChildren<engine::Collider>(true));
        }
        co_await engine::WaitForSeconds{StrikeDelay};
        if (strike) strike->SetEnabled(true);
        co_await engine::WaitForSeconds{StrikeTime};
        if (strike) strike->SetEnabled(false);
    }
}

std::vector<engine::FieldProblem> LavaTrap::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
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
