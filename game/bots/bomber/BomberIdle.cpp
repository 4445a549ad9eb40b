/*
 * Hides the fuse on entry and hands over to BomberChaseState once ChasePlayer is set.
 */
#include "game/bots/bomber/BomberIdle.h"

#include "game/bots/bomber/BomberBot.h"
#include "game/bots/bomber/BomberChaseState.h"

void BomberIdle::Enter() {
    Owner().ShowFuse(false);
}

void BomberIdle::HandleLogic() {
    if (Owner().ChasePlayer) stateMachine->ChangeState<BomberChaseState>();
}
