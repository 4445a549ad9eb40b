/*
 * Hides its effect at the start and shows it just before killing the player. The isActive flag is
 * read on each entry, so arming the trap affects the next entry, not a player already inside.
 */
#include "game/level/hazards/HiddenTrap.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "game/player/PlayerP.h"

void HiddenTrap::Start() {
    if (effect) effect->SetActive(false);
}

void HiddenTrap::OnPlayerEnter(PlayerP& player) {
    if (!isActive) return;
    if (effect) effect->SetActive(true);
    player.Die(true);
}

void HiddenTrap::RegisterType() {
    engine::TypeRegistry::Component<HiddenTrap>("HiddenTrap")
        .Base<PlayerTrigger>()
        .Field("isActive", &HiddenTrap::isActive)
        .Field("effect", &HiddenTrap::effect);
}
