/*
 * Keeps the tentacle idle until ChasePlayer is set, then switches to the chase state.
 */
#include "game/bots/tentacle/IdleStateTentacle.h"

#include "game/bots/tentacle/ChaseStateTentacle.h"
#include "game/bots/tentacle/TentacleBot.h"

void IdleStateTentacle::HandleLogic() {
    if (Owner().ChasePlayer) stateMachine->ChangeState<ChaseStateTentacle>();
}
