/*
 * Sets and clears DoubleJumpOn, the flag that DoubleJumpBoosterP also writes, and keeps no state
 * of its own.
 */
#include "game/boosters/SpeedBooster.h"

#include "engine/resources/TypeRegistry.h"
#include "game/player/PlayerP.h"

void SpeedBooster::Boost(PlayerP& player) {
    player.DoubleJumpOn = true;
}

void SpeedBooster::RemoveBoost(PlayerP& player) {
    player.DoubleJumpOn = false;
}

void SpeedBooster::RegisterType() {
    engine::TypeRegistry::Asset<SpeedBooster>("SpeedBooster").Base<BoosterP>();
}
