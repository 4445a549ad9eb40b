/*
 * Both halves of the effect go through the player's ToggleShield, so the booster keeps no state of
 * its own.
 */
#include "game/boosters/ShieldBoosterP.h"

#include "engine/resources/TypeRegistry.h"
#include "game/player/PlayerP.h"

void ShieldBoosterP::Boost(PlayerP& player) {
    player.ToggleShield(true);
}

void ShieldBoosterP::RemoveBoost(PlayerP& player) {
    player.ToggleShield(false);
}

void ShieldBoosterP::RegisterType() {
    engine::TypeRegistry::Asset<ShieldBoosterP>("ShieldBoosterP").Base<BoosterP>();
}
