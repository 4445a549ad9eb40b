#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/data/BaseData.h"

namespace engine {
class GameObject;
}

// An item the player collects and may carry (a key, a torch); its collected quantity is stored under
// "item_quantity_" + ID.
class ItemData : public BaseData {
  public:
    static void RegisterType();

    // The item's template object in the level.
    engine::Ref<engine::GameObject> Prefab;
    bool Holdable = true;
    // Using the item never uses it up.
    bool InfinityQuantity = true;

    // Raised with the item and the quantity collected or consumed.
    static engine::StaticEvent<ItemData*, int> OnCollect;
    static engine::StaticEvent<ItemData*, int> OnConsume;

    // "item_quantity_" + ID.
    std::string QuantityKey() const;
    // The stored quantity, 0 when nothing is stored; writing raises no event.
    int Quantity() const;
    void SetQuantity(int quantity);

    // Adds to the stored quantity (also for an item of infinite quantity) and raises OnCollect.
    void Collect(int quantity);
    // True without any change for an item of infinite quantity. Otherwise false when the stock is short
    // (or the quantity is negative); else takes it away, raises OnConsume and returns true.
    bool Consume(int quantity);
    // Items keep nothing beyond their stored quantity.
    void ResetData();
};
