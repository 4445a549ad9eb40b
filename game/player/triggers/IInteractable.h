#pragma once
#include "game/player/presentation/ActionType.h"

namespace engine {
class Transform;
}
class ItemData;
class PlayerP;

// An object the player can act on with the action button (a door, a chest, a button), as the player's
// reach sees it. An object that only wants to be found in reach keeps the defaults: an attack toward
// nothing that changes nothing.
class IInteractable {
  public:
    virtual ~IInteractable() = default;
    // The item the player must have in stock to use the object; null when none is needed.
    virtual ItemData* RequiredItem() const = 0;
    // The animation the character performs on the object.
    virtual ActionType GetActionType() const { return ActionType::Attack; }
    // Where the character turns to; null for no turn.
    virtual const engine::Transform* GetActionPoint() const { return nullptr; }
    // The object's reaction, at the action's effect moment.
    virtual void Interact(PlayerP& /*player*/) {}
};
