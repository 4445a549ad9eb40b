#pragma once
#include "engine/core/Ref.h"
#include "game/level/interactables/ChestItem.h"
#include "game/player/triggers/IPlayerStayTrigger.h"

namespace VornExtension {
class RecylableObject;
}

// The trap of a chest: once the chest is open, the player who stays at it is blown up, once.
class ChestBombItem : public ChestItem, public IPlayerStayTrigger {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ChestBombItem"; }

    // A pooled blast, spawned where the item is.
    engine::Ref<VornExtension::RecylableObject> boomEffect;
    bool isExploded = false;

    void OnPlayerStay(PlayerP& player) override;
};
