/*
 * Kills the player who stays at an activated item, spawns the blast and switches the item off.
 */
#include "game/level/interactables/ChestBombItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "game/player/PlayerP.h"

void ChestBombItem::OnPlayerStay(PlayerP& player) {
    if (!isActivated || isExploded) return;
    // Set before Die, so a stay call that arrives while the death is being handled is turned away
    // above.
    isExploded = true;
    player.Die(true);
    // Spawned at a position and not under this object, which is switched off next.
    if (const VornExtension::RecylableObject* source = boomEffect.Get())
        VornExtension::PoolObjects::Ins()->Spawn(*source, transform().Position());
    gameObject().SetActive(false);
}

void ChestBombItem::RegisterType() {
    engine::TypeRegistry::Component<ChestBombItem>("ChestBombItem")
        .Base<ChestItem>()
        .Field("boomEffect", &ChestBombItem::boomEffect)
        .Field("isExploded", &ChestBombItem::isExploded);
}
