/*
 * Steers the guard after the player on each logic pass, and gives way to GuardState once the chase
 * condition fails.
 */
#include "game/bots/guards/ChaseState.h"

#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/bots/guards/GuardState.h"
#include "game/bots/guards/PoliceBot.h"
#include "game/player/PlayerP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"

void ChaseState::HandleLogic() {
    PoliceBot& bot = Owner();
    const CharacterAnimatorP* animator = bot.Model ? bot.Model->Animator() : nullptr;
    // An attack runs to its end undisturbed: no state change, new destination or second catch
    // while it lasts.
    if ((animator && animator->IsDoingAction) || bot.IsCatching()) return;
    if (!bot.NeedChasePlayer()) {
        stateMachine->ChangeState<GuardState>();
        return;
    }
    // NeedChasePlayer has just found this pointer non-null.
    PlayerP* player = bot.ChasePlayer.Get();
    if (!player->IsAlive()) return;
    bot.AgentController->SetSpeed(bot.speedMoveTarget);
    bot.AgentController->SetDestination(bot.PlayerPosition);
    if (bot.IsPlayerInAttackRange()) bot.CatchPlayer(*player);
}
