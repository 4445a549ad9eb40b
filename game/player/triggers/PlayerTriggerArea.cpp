#include "game/player/triggers/PlayerTriggerArea.h"

void PlayerTriggerArea::OnPlayerEnter(PlayerP& player) {
    OnTriggerPlayerEnter.Invoke(player);
}

void PlayerTriggerArea::OnPlayerExit(PlayerP& player) {
    OnTriggerPlayerExit.Invoke(player);
}
