/*
 * Gives the player and ladder layer numbers their names in the engine.
 */
#include "game/flow/GameLayers.h"

#include "engine/physics/LayerMask.h"

void RegisterGameLayers() {
    engine::LayerMask::SetLayerName(GameLayers::Player, "Player");
    engine::LayerMask::SetLayerName(GameLayers::Ladder, "Ladder");
}
