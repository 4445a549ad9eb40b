/*
 * The effect is one flag on the player, DoubleJumpOn, set by Boost and cleared by RemoveBoost;
 * SpeedBooster writes the same flag.
 */
#include "game/boosters/DoubleJumpBoosterP.h"

#include "engine/resources/TypeRegistry.h"
#include "game/player/PlayerP.h"

void DoubleJumpBoosterP::Boost(PlayerP& player) {
    player.DoubleJumpOn = true;
}

void DoubleJumpBoosterP::RemoveBoost(PlayerP& player) {
    player.DoubleJumpOn = false;
}

void DoubleJumpBoosterP::RegisterType() {
    engine::TypeRegistry::Asset<DoubleJumpBoosterP>("DoubleJumpBoosterP").Base<BoosterP>();
}
