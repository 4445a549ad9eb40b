/*
 * The effect is one flag on the player: Boost sets HighJumpOn and RemoveBoost clears it, whatever
 * it was before.
 */
#include "game/boosters/HighJumpBoosterP.h"

#include "engine/resources/TypeRegistry.h"
#include "game/player/PlayerP.h"

void HighJumpBoosterP::Boost(PlayerP& player) {
    player.HighJumpOn = true;
}

void HighJumpBoosterP::RemoveBoost(PlayerP& player) {
    player.HighJumpOn = false;
}

void HighJumpBoosterP::RegisterType() {
    engine::TypeRegistry::Asset<HighJumpBoosterP>("HighJumpBoosterP").Base<BoosterP>();
}
