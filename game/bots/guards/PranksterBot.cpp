/*
 * Moves the prankster with two step machines that share leap_. Calculating refreshes the player's
 * position and the look, then runs StepMarkedLeap, which times the mark, the take-off and the
 * recovery in real time, and StepLeap, which carries out wind-up, flight and settling in game
 * time. A guard hop enters the second machine directly through JumpParabola; a chase leap starts
 * in JumpParabolaTaget and reaches it once the mark's time is up.
 */
#include "game/bots/guards/PranksterBot.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "extension/NavmeshExtension.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/bots/guards/ChaseStatePrankster.h"
#include "game/bots/guards/GuardStatePrankster.h"
#include "game/bots/guards/WatchBotParts.h"
#include "game/player/PlayerP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"
#include "game/player/presentation/LandingType.h"

namespace {

// A missing controller or agent counts as no offset, so callers can add the result without a
// check.
float BaseOffset(const NavmeshAgentCController* controller) {
    const engine::NavMeshAgent* agent = controller ? controller->Agent() : nullptr;
    return agent ? agent->baseOffset : 0.f;
}

}  // namespace

bool PranksterBot::NeedChasePlayer() const {
    const PlayerP* player = ChasePlayer.Get();
    // A player off the mesh does not end the chase; JumpParabolaTaget is where such a position is
    // turned away.
    return player && !player->IsInvincible() && engine::Time::GameTime() > lastTimePlayerEnter + TimeToCatch;
}

engine::Transform* PranksterBot::GetNextGuardPoint() {
    return WatchBotParts::NextGuardPoint(GuardPoints, guardIndex);
}

void PranksterBot::CalculatePlayer() {
    // With no player the last position stays; StepLeap reads it only after NeedChasePlayer has
    // held.
    if (const PlayerP* player = ChasePlayer.Get())
        PlayerPosition =
            VornExtension::NavmeshExtension::SamplePosition(player->transform().Position(), sampleDistance);
}

void PranksterBot::UpdateLook() {
    WatchBotParts::UpdateLook(LookPoint.Get(), Head.Get(), ChasePlayer.Get(), lookSpeed, lookDistance);
}

void PranksterBot::JumpParabola(float height, float duration, const engine::Vector3& target) {
    endPos = target;
    Parabola(height, duration, target);
}

void PranksterBot::JumpParabolaTaget(float height, float duration, const engine::Vector3& target) {
    // A player off the mesh is no place to land: the mark keeps the last place it had, and no leap starts.
    const bool placed = VornExtension::NavmeshExtension::IsOnMesh(target);
    // Stands before the IsJump test so that later calls keep dragging the mark along during a leap
    // under way. With no hitEffect there is no mark, and the leap goes to the place it was first
    // given.
    if (VornExtension::RecylableObject* mark = hitVfx.Get(); mark && placed) {
        followPos = target;
        mark->transform().SetPosition(followPos);
    }
    if (IsJump || !placed) return;
    IsJump = true;
    startPos = transform().Position();
    endPos = target + engine::Vectors::Up * BaseOffset(AgentController.Get());
    // Where the mark stands until it first follows: the leap never aims at an older place.
    followPos = target;
    if (const VornExtension::RecylableObject* source = hitEffect.Get())
        hitVfx = engine::Ref<VornExtension::RecylableObject>(
            VornExtension::PoolObjects::Ins()->Spawn(*source, endPos));
    markFollowing_ = true;
    markShownAt_ = engine::Time::RealTime();
    markedHeight_ = height;
    markedDuration_ = duration;
}

void PranksterBot::StepMarkedLeap() {
    if (!IsJump) return;
    const float now = engine::Time::RealTime();
    if (markFollowing_) {
        if (now < markShownAt_ + MarkFollowTime) return;
        markFollowing_ = false;
        // Fixes the aim: what the player does from here on no longer changes this leap.
        endPos = followPos + engine::Vectors::Up * BaseOffset(AgentController.Get());
        Parabola(markedHeight_, markedDuration_, endPos);
        // Lets go of the mark without recycling it, unlike DropMark, which also ends its following
        // in JumpParabolaTaget.
        hitVfx = {};
        // For a mark shown at real time 10, take-off is called at 11 and this gives 11 + 0.6 + 0.4
        // = 12, when IsJump falls and the next mark may appear.
        leapAgainAt_ = now + markedDuration_ + LeapRecovery;
    } else if (now >= leapAgainAt_) {
        IsJump = false;
    }
}

void PranksterBot::Parabola(float height, float duration, const engine::Vector3& target) {
    if (CharacterAnimatorP* animator = Model ? Model->Animator() : nullptr) animator->Jump();
    // Taken afresh, because a guard hop may still have been moving the bot when the mark appeared.
    startPos = transform().Position();
    // Replaces whatever leap_ held. The lower bound on the duration keeps StepLeap from dividing
    // by zero.
    leap_ = Leap{LeapPhase::WindUp, height, std::max(duration, 1e-4f), 0.f, engine::Time::GameTime(), target};
}

void PranksterBot::StepLeap() {
    const float now = engine::Time::GameTime();
    if (leap_.phase == LeapPhase::WindUp) {
        if (now < leap_.since + 0.2f) return;
        // There is no return after the wind-up, so the first flight step is taken in the same
        // call.
        leap_.phase = LeapPhase::Flight;
        leap_.t = 0.f;
    }
    if (leap_.phase == LeapPhase::Flight) {
        const float t = leap_.t;
        // A straight line from startPos to the target plus an arc that is zero at both ends and
        // highest halfway. With a height of 5, t = 0.25 lifts the bot 3.75 m and t = 0.5 the full
        // 5 m.
        transform().SetPosition(glm::mix(startPos, leap_.target, std::clamp(t, 0.f, 1.f)) +
                                engine::Vectors::Up * (4.f * leap_.height * (t - t * t)));
        // Advanced after the position is written, so the flight begins exactly at startPos. A
        // frame of 0.02 s in a 0.5 s hop adds 0.04.
        leap_.t += engine::Time::DeltaTime() / leap_.duration;
        if (leap_.t < 1.f) return;
        // The touchdown lands on the target itself, not a frame short of it up in the air.
        transform().SetPosition(leap_.target);
        if (const VornExtension::RecylableObject* source = hitEndEffect.Get())
            VornExtension::PoolObjects::Ins()->Spawn(*source, endPos);
        if (CharacterAnimatorP* animator = Model ? Model->Animator() : nullptr)
            animator->Landing(LandingType::Normal);
        leap_.phase = LeapPhase::Settle;
        leap_.since = now;
        return;
    }
    // The rest counts from touchdown: 0.6 s after a 0.5 s hop, 0.7 s after a 0.6 s leap.
    if (leap_.phase != LeapPhase::Settle || now < leap_.since + leap_.duration + 0.1f) return;
    leap_.phase = LeapPhase::None;
    if (!NeedChasePlayer()) return;
    const engine::Vector3 towards = PlayerPosition - transform().Position();
    // Height is dropped so that the bot turns about the vertical only. A player straight above or
    // below leaves no direction, which the length test catches.
    const engine::Vector3 flat{towards.x, 0.f, towards.z};
    if (glm::length(flat) < 1e-4f) return;
    // The angle is measured from +Z: a player towards +X gives 90 degrees, one towards +Z gives 0.
    engine::Tweens::Rotate(transform(), glm::angleAxis(std::atan2(flat.x, flat.z), engine::Vectors::Up), 0.3f)
        .SetEase(engine::Ease::InOutSine);
}

void PranksterBot::CatchPlayer(PlayerP& player) {
    WatchBotParts::TakeCamera(CatchCFT.Get(), CatchCftDistance);
    player.SetIsActivated(false);
    player.Die(true);
    WatchBotParts::ShakeAndFlash();
    StartRoutine(ReleaseCaught(engine::Ref<PlayerP>(&player)));
}

// The Ref is taken by value, so the routine holds its own copy across the wait and looks the
// player up only afterwards. The sounds play even if the player is gone by then.
engine::Routine PranksterBot::ReleaseCaught(engine::Ref<PlayerP> caught) {
    co_await engine::WaitForSecondsRealtime{0.4f};
    if (PlayerP* player = caught.Get()) player->SetIsActivated(true);
    WatchBotParts::PlayCatchSounds(CatchSound);
}

void PranksterBot::DropMark() {
    // Has an effect only before take-off, since StepMarkedLeap empties hitVfx when the leap
    // starts.
    if (VornExtension::RecylableObject* mark = hitVfx.Get()) mark->Recyle();
    hitVfx = {};
}

void PranksterBot::OnPlayerRevive() {
    if (ChasePlayer) lastTimePlayerEnter = engine::Time::GameTime();
    // The delay restarts in either state, but only a chase is undone; a bot on its round keeps its
    // hop.
    if (!stateMachine || !stateMachine->IsInState<ChaseStatePrankster>()) return;
    DropMark();
    // With IsJump down, StepMarkedLeap can no longer take off for the dropped mark.
    IsJump = false;
    markFollowing_ = false;
    // A leap in the air finishes its flight; only the next one is called off.
    if (leap_.phase == LeapPhase::WindUp) leap_.phase = LeapPhase::None;
    stateMachine->ChangeState<GuardStatePrankster>();
}

void PranksterBot::CollectMovePoints(std::vector<const engine::Transform*>& points) const {
    for (const engine::Ref<engine::Transform>& point : GuardPoints)
        if (point) points.push_back(point.Get());
}

void PranksterBot::InitStateMachine() {
    CreateStateMachine();
    // No speed is set, because the leaps write the transform directly.
    AgentController->Active(true);
    stateMachine->ChangeState<GuardStatePrankster>();
}

void PranksterBot::Calculating() {
    CalculatePlayer();
    UpdateLook();
    // Runs before StepLeap so that a take-off it starts is stepped in the same frame.
    StepMarkedLeap();
    StepLeap();
}

void PranksterBot::OnDisable() {
    // As a routine would, a leap stops with its bot.
    leap_.phase = LeapPhase::None;
    markFollowing_ = false;
    IsJump = false;
    hitVfx = {};
}

void PranksterBot::Awake() {
    BotC<PranksterBot>::Awake();
    revived_ = PlayerP::OnRevive.Add(this, &PranksterBot::OnPlayerRevive);
}

std::vector<engine::FieldProblem> PranksterBot::ContentProblems() const {
    std::vector<engine::FieldProblem> problems = BotC<PranksterBot>::ContentProblems();
    if (GuardPoints.empty())
        problems.push_back({"GuardPoints", "give the prankster at least one guard point"});
    for (size_t i = 0; i < GuardPoints.size(); ++i)
        if (!GuardPoints[i]) problems.push_back({"GuardPoints/" + std::to_string(i), "names no object"});
    // Zero is accepted: the hunt may then begin as soon as game time passes the moment of entry.
    if (TimeToCatch < 0.f) problems.push_back({"TimeToCatch", "must not be negative"});
    return problems;
}

// Leap heights and timings are class constants and have no field here. Both effects may stay
// unset, as each spawn checks its template first.
void PranksterBot::RegisterType() {
    engine::TypeRegistry::Component<PranksterBot>("PranksterBot")
        .Base<BotBase>()
        .Field("sampleDistance", &PranksterBot::sampleDistance)
        .Field("CatchCftDistance", &PranksterBot::CatchCftDistance)
        .Field("TimeToCatch", &PranksterBot::TimeToCatch)
        .Field("TimeChangeGuardPoint", &PranksterBot::TimeChangeGuardPoint)
        .Field("lookSpeed", &PranksterBot::lookSpeed)
        .Field("lookDistance", &PranksterBot::lookDistance)
        .Field("CatchCFT", &PranksterBot::CatchCFT)
        .Field("LookPoint", &PranksterBot::LookPoint)
        .Field("Head", &PranksterBot::Head)
        .Field("CatchSound", &PranksterBot::CatchSound)
        .Field("GuardPoints", &PranksterBot::GuardPoints)
        .Field("hitEffect", &PranksterBot::hitEffect)
        .Field("hitEndEffect", &PranksterBot::hitEndEffect);
}
