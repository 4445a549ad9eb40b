#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Item;

// The hand of a character model: holds one item at a time and keeps the saved held-item ID in step with
// it, so the item comes back in the hand at the next launch.
class ItemHolder : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ItemHolder"; }

    Item* HoldingItem() const { return holdingItem.Get(); }
    bool IsHoldingItem() const { return HoldingItem() != nullptr; }

    // Returns the previous item to its pool, puts `item` in the hand in its hold pose and saves its ID.
    void Hold(Item& item);
    // Returns the held item to its pool and forgets the saved ID; an empty hand keeps the saved ID.
    void Clear();
    // Takes the held item out of the hand without returning it to its pool; null when the hand is empty.
    Item* Pop();
    // Lets the held item fall free at `position`.
    void Drop(const engine::Vector3& position);

  private:
    engine::Ref<Item> holdingItem;
};
