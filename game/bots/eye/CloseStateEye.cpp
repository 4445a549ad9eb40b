/*
 * Lowers the lid on entry and changes to OpenStateEye once ChasePlayer is set.
 */
#include "game/bots/eye/CloseStateEye.h"

#include "game/bots/eye/EyeMonsterBot.h"
#include "game/bots/eye/OpenStateEye.h"

void CloseStateEye::Enter() {
    Owner().SetOpen(false);
}

void CloseStateEye::HandleLogic() {
    if (Owner().ChasePlayer) stateMachine->ChangeState<OpenStateEye>();
}
