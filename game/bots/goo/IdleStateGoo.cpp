/*
 * Ends the goo's sleep before the switch to ChaseStateGoo, whichever of the two conditions holds.
 */
#include "game/bots/goo/IdleStateGoo.h"

#include "game/bots/goo/ChaseStateGoo.h"
#include "game/bots/goo/GooBot.h"

void IdleStateGoo::HandleLogic() {
    GooBot& goo = Owner();
    if (goo.NeedChasePlayer() || goo.IsPlayerNear()) {
        goo.Sleep(false);
        stateMachine->ChangeState<ChaseStateGoo>();
    }
}
