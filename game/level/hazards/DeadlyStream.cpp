/*
 * Landing calls Die without testing the shield; only the answer on whether the landing is skipped
 * depends on IsInvincible.
 */
#include "game/level/hazards/DeadlyStream.h"

#include "engine/resources/TypeRegistry.h"
#include "game/player/PlayerP.h"

void DeadlyStream::OnPlayerLanded(PlayerP& player) {
    player.Die(false);
}

bool DeadlyStream::IsSkipPlayerLanded(PlayerP& player) {
    return !player.IsInvincible();
}

void DeadlyStream::RegisterType() {
    engine::TypeRegistry::Component<DeadlyStream>("DeadlyStream");
}
