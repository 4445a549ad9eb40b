/*
 * Runs the tentacle's awake state, where a tick tries three things in order: go back to idle,
 * start a strike, or kill a player in range. A strike ends the tick, so the reach check is skipped
 * on it. timeStart is the clock they share: Enter, the warning and the attack's callback set it,
 * and HandleLogic measures the wait from it.
 */
#include "game/bots/tentacle/ChaseStateTentacle.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/bots/tentacle/IdleStateTentacle.h"
#include "game/bots/tentacle/TentacleBot.h"
#include "game/player/PlayerP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"

void ChaseStateTentacle::Enter() {
    TentacleBot& tentacle = Owner();
    chasePlayer = tentacle.ChasePlayer;
    if (tentacle.AgentController) tentacle.AgentController->Active(true);
    // The wait runs from entry: with timeExplode at 4, no strike comes in the first 2.5 game
    // seconds, and one is due at the first tick past 4.
    timeStart = engine::Time::GameTime();
}

void ChaseStateTentacle::HandleLogic() {
    TentacleBot& tentacle = Owner();
    if (!tentacle.ChasePlayer) {
        stateMachine->ChangeState<IdleStateTentacle>();
        return;
    }
    // Drawn afresh on every tick, so a strike comes sooner than one draw per wait would bring it.
    const float threshold = engine::Random::Range(TentacleBot::MinStrikeDelay, tentacle.timeExplode);
    const float now = engine::Time::GameTime();
    if (now > timeStart + threshold) {
        // Moved before the slam has played, or the next ticks would start more strikes during the
        // StrikeDelay.
        timeStart = now;
        Strike();
        return;
    }
    PlayerP* player = chasePlayer.Get();
    if (player && tentacle.IsInAttackRange(player->transform().Position())) player->Die(true);
}

void ChaseStateTentacle::Strike() {
    TentacleBot& tentacle = Owner();
    // If the effect or the point is unset, only the warning is skipped; the slam below is still
    // scheduled.
    if (tentacle.startVFX && tentacle.point)
        VornExtension::PoolObjects::Ins()->Spawn(*tentacle.startVFX, tentacle.point->Position());
    engine::Tweens::DelayedCall(
        TentacleBot::StrikeDelay,
        [bot = engine::Ref<TentacleBot>(&tentacle), state = this] {
            CharacterAnimatorP* animator = bot && bot->Model ? bot->Model->Animator() : nullptr;
            if (!animator) return;
            // The slam's moment restarts the wait, as the warning did.
            animator->Action(ActionType::Attack, [bot, state] {
                if (bot) state->timeStart = engine::Time::GameTime();
            });
        },
        true)
        .SetTarget(&tentacle);
}
