/*
 * Kills the player who lands, and has the landing skipped unless the player is invincible, which
 * leaves a shielded one standing.
 */
#include "game/level/hazards/TrapGround.h"

#include "engine/resources/TypeRegistry.h"
#include "game/player/PlayerP.h"

void TrapGround::OnPlayerLanded(PlayerP& player) {
    player.Die(true);
}

bool TrapGround::IsSkipPlayerLanded(PlayerP& player) {
    return !player.IsInvincible();
}

void TrapGround::RegisterType() {
    engine::TypeRegistry::Component<TrapGround>("TrapGround");
}
