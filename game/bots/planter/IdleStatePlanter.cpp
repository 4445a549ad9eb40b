/*
 * Polls the bot's ChasePlayer and hands over to the chase state once it is set.
 */
#include "game/bots/planter/IdleStatePlanter.h"

#include "game/bots/planter/ChaseStatePlanter.h"
#include "game/bots/planter/PlanterBot.h"

void IdleStatePlanter::HandleLogic() {
    if (Owner().ChasePlayer) stateMachine->ChangeState<ChaseStatePlanter>();
}
