#pragma once

class ItemData;

// An object the player can act on with the action button (a door, a chest, a button), as the player's
// reach sees it.
class IInteractable {
  public:
    virtual ~IInteractable() = default;
    // The item the player must have in stock to use the object; null when none is needed.
    virtual const ItemData* RequiredItem() const = 0;
};
