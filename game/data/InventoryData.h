#pragma once
#include <string>

#include "engine/core/Event.h"
#include "game/data/BaseData.h"

// A counted stock of one kind of thing (lives, tickets), stored under "INVENTORY_QUANTITIES" + ID.
class InventoryData : public BaseData {
  public:
    static void RegisterType();

    static constexpr const char* INVENTORY_QUANTITIES = "INVENTORY_QUANTITIES";

    // The stock before anything is stored.
    int defaultQuantity = 0;

    // Raised after every change made by AddQuantity, SetQuantity (isAdd true) and TryConsume (false).
    static engine::StaticEvent<InventoryData*, bool> OnChangeQuantity;

    // "INVENTORY_QUANTITIES" + ID, no separator.
    std::string QuantityKey() const;
    // The stored stock, defaultQuantity when nothing is stored.
    int Quantity() const;
    // Stores the stock without raising anything.
    void StoreQuantity(int quantity);

    void AddQuantity(int quantity);
    void SetQuantity(int quantity);
    // False, changing nothing, when the stock is short (or the quantity negative); otherwise takes it away,
    // calls OnComsume and raises OnChangeQuantity.
    bool TryConsume(int quantity);

  protected:
    // After a successful consumption of `consumed` units; Quantity() is already reduced.
    virtual void OnComsume(int consumed);
};
