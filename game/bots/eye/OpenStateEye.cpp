/*
 * Runs the glare as a chain of callbacks. StartCycle fades the warning in, Strike makes the zone
 * deadly and plays the attack, and EndStrike makes it harmless again, fades the marking out and
 * rests. DoingColor stays set through the whole chain, so HandleLogic neither starts a second
 * cycle nor closes the eye before the rest is over.
 */
#include "game/bots/eye/OpenStateEye.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "game/bots/eye/CloseStateEye.h"
#include "game/bots/eye/EyeMonsterBot.h"
#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/player/PlayerP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"

void OpenStateEye::Enter() {
    EyeMonsterBot& eye = Owner();
    chasePlayer = eye.ChasePlayer;
    if (eye.AgentController) eye.AgentController->Active(true);
    eye.SetOpen(true);
}

void OpenStateEye::HandleLogic() {
    if (DoingColor) return;
    if (Owner().ChasePlayer) {
        StartCycle();
    } else {
        stateMachine->ChangeState<CloseStateEye>();
    }
}

// A warning drawn at 2.5 seconds is followed by the 0.2 second rise to full alpha, so the zone
// turns deadly 2.7 seconds after the cycle starts.
void OpenStateEye::StartCycle() {
    EyeMonsterBot& eye = Owner();
    DoingColor = true;
    ++cycleNumber;
    const float warning = engine::Random::Range(eye.MinTimeExplode, eye.MaxTimeExplode);
    eye.SetFieldOfViewAlpha(0.f);
    auto setAlpha = [&eye](float alpha) { eye.SetFieldOfViewAlpha(alpha); };
    step = engine::Tweens::Value(0.f, EyeMonsterBot::WarningAlpha, warning, setAlpha)
               .SetEase(engine::Ease::Linear)
               .SetTarget(&eye)
               .OnComplete([this, setAlpha, &eye] {
                   step = engine::Tweens::Value(EyeMonsterBot::WarningAlpha, 1.f,
                                                EyeMonsterBot::FullAlphaSeconds, setAlpha)
                              .SetEase(engine::Ease::Linear)
                              .SetTarget(&eye)
                              .OnComplete([this] { Strike(); });
               });
}

void OpenStateEye::Strike() {
    EyeMonsterBot& eye = Owner();
    if (const VornExtension::RecylableObject* effect = eye.warningEffect.Get())
        VornExtension::PoolObjects::Ins()->Spawn(*effect, eye.point.Get());
    eye.SetZone(true);
    striking = true;
    // Started before the animator is checked, so that EndStrike has this routine to stop on either
    // path.
    waitDeath = eye.StartRoutine(WaitForDeath());
    // Copied into the callbacks below, so that each can tell which cycle it belongs to.
    const int cycle = cycleNumber;
    CharacterAnimatorP* animator = eye.Model ? eye.Model->Animator() : nullptr;
    if (!animator || animator->IsDoingAction) {
        // No attack can play, so no event would ever switch the zone off again: the eye stays harmless.
        EndStrike(cycle);
        return;
    }
    // The eye trembles while its glare burns, so the deadly moment reads even without looking at the floor.
    const auto attack = static_cast<size_t>(ActionType::Attack);
    // The list may hold no entry for the attack; the eye then strikes without trembling.
    if (attack < animator->actionTime.size())
        engine::Tweens::ShakeLocalPosition(eye.Model->transform(), animator->actionTime[attack], 0.06f, 25);
    // Either callback may end the strike: the clip's event normally comes first, and the finish
    // covers a clip that has none.
    animator->Action(
        ActionType::Attack, [this, cycle] { EndStrike(cycle); }, [this, cycle] { EndStrike(cycle); });
}

void OpenStateEye::EndStrike(int cycle) {
    // Lets one call through for each strike. After the event has ended cycle 3, its finish finds
    // striking false, or, if cycle 4 is already striking, a number that doesn't match.
    if (!striking || cycle != cycleNumber) return;
    striking = false;
    EyeMonsterBot& eye = Owner();
    // Ends the watch with the strike, so a death after it brings no laser.
    eye.StopRoutine(waitDeath);
    eye.SetZone(false);
    step = engine::Tweens::Value(eye.FieldOfViewAlpha(), 0.f, EyeMonsterBot::FadeOutSeconds,
                                 [&eye](float alpha) { eye.SetFieldOfViewAlpha(alpha); })
               .SetEase(engine::Ease::Linear)
               .SetTarget(&eye)
               .OnComplete([this, &eye] {
                   const float rest =
                       engine::Random::Range(EyeMonsterBot::MinRestSeconds, EyeMonsterBot::MaxRestSeconds);
                   // DoingColor is cleared only after this real-time rest; the next HandleLogic
                   // then starts a new cycle or closes the eye.
                   step = engine::Tweens::DelayedCall(
                              rest, [this] { DoingColor = false; }, true)
                              .SetTarget(&eye);
               });
}

// An empty chasePlayer counts as not dead, so the wait goes on until EndStrike stops it.
engine::Routine OpenStateEye::WaitForDeath() {
    co_await engine::WaitUntil{[this] {
        const PlayerP* player = chasePlayer.Get();
        return player && !player->IsAlive();
    }};
    Owner().SetUpLine();
}
