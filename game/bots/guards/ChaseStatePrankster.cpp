/*
 * Feeds the player's projected position to the marked leap and tests for a catch, until
 * GuardStatePrankster takes over.
 */
#include "game/bots/guards/ChaseStatePrankster.h"

#include "game/bots/guards/GuardStatePrankster.h"
#include "game/bots/guards/PranksterBot.h"
#include "game/player/PlayerP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"

void ChaseStatePrankster::HandleLogic() {
    PranksterBot& bot = Owner();
    const CharacterAnimatorP* animator = bot.Model ? bot.Model->Animator() : nullptr;
    if (animator && animator->IsDoingAction) return;
    if (!bot.NeedChasePlayer() && !bot.IsJump) {
        stateMachine->ChangeState<GuardStatePrankster>();
        return;
    }
    PlayerP* player = bot.ChasePlayer.Get();
    // Unlike in ChaseState the player can be null here, since a leap under way keeps this state
    // without the chase condition.
    if (!player || !player->IsAlive()) return;
    // Called on every pass because it also moves the mark.
    bot.JumpParabolaTaget(PranksterBot::ChaseLeapHeight, PranksterBot::ChaseLeapDuration, bot.PlayerPosition);
    if (bot.IsPlayerInAttackRange()) bot.CatchPlayer(*player);
}
