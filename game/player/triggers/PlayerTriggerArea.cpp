/*
 * Forwards the player's enter and exit calls to the two public events, handing listeners the same
 * PlayerP reference it received.
 */
#include "game/player/triggers/PlayerTriggerArea.h"

#include "engine/resources/TypeRegistry.h"

void PlayerTriggerArea::OnPlayerEnter(PlayerP& player) {
    OnTriggerPlayerEnter.Invoke(player);
}

void PlayerTriggerArea::OnPlayerExit(PlayerP& player) {
    OnTriggerPlayerExit.Invoke(player);
}

void PlayerTriggerArea::RegisterType() {
    engine::TypeRegistry::Component<PlayerTriggerArea>("PlayerTriggerArea");
}
