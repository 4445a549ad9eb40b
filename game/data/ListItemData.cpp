/*
 * Answers which item is held and which items are owned. The held item is only an ID in the
 * preferences, looked up in the catalogue on each call, while ownership is read from the entries'
 * stored quantities, so nothing is cached here.
 */
#include "game/data/ListItemData.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/RegisterList.h"

std::string ListItemData::HoldingID() const {
    return engine::PlayerPrefs::GetString(HoldingItemKey, "");
}

void ListItemData::SetHoldingID(const std::string& id) {
    engine::PlayerPrefs::SetString(HoldingItemKey, id);
}

std::shared_ptr<ItemData> ListItemData::HoldingData() const {
    const std::string id = HoldingID();
    // An empty ID returns before the lookup, so an entry authored without an ID cannot pass for
    // the held item.
    return id.empty() ? nullptr : GetData(id);
}

std::vector<std::shared_ptr<ItemData>> ListItemData::OwnedItems() const {
    std::vector<std::shared_ptr<ItemData>> owned;
    for (const auto& data : Datas)
        if (data->Quantity() > 0) owned.push_back(data);
    return owned;
}

bool ListItemData::Owned(const ItemData& item) const {
    for (const auto& data : Datas)
        if (data->Quantity() > 0 && data->HasSameID(item)) return true;
    return false;
}

std::shared_ptr<ItemData> ListItemData::GetOwnedItem() const {
    for (const auto& data : Datas)
        if (data->Quantity() > 0) return data;
    return nullptr;
}

void ListItemData::RegisterType() {
    RegisterList<ListItemData>("ListItemData");
}
