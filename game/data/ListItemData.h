#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/data/ItemData.h"
#include "game/data/ListBaseData.h"

// The item catalogue, with the item the player holds stored under "holding_item_id".
class ListItemData : public ListBaseData<ItemData> {
  public:
    static void RegisterType();

    static constexpr const char* HoldingItemKey = "holding_item_id";

    // The stored ID of the held item; empty when nothing is held.
    std::string HoldingID() const;
    void SetHoldingID(const std::string& id);
    // The held item; null when nothing is held or no entry has that ID.
    std::shared_ptr<ItemData> HoldingData() const;

    // The entries whose stored quantity is above 0, in catalogue order (infinite quantity does not count).
    std::vector<std::shared_ptr<ItemData>> OwnedItems() const;
    bool Owned(const ItemData& item) const;
    // The first owned entry; null when none is.
    std::shared_ptr<ItemData> GetOwnedItem() const;
};
