/*
 * Keeps an item's quantity in the player preferences and announces what was collected or consumed.
 * Both events carry the amount moved, not the new total, and are raised after the write, so a
 * listener that needs the total can read it from Quantity.
 */
#include "game/data/ItemData.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/TypeRegistry.h"

engine::StaticEvent<ItemData*, int> ItemData::OnCollect;
engine::StaticEvent<ItemData*, int> ItemData::OnConsume;

std::string ItemData::QuantityKey() const {
    return "item_quantity_" + ID;
}

int ItemData::Quantity() const {
    return engine::PlayerPrefs::GetInt(QuantityKey(), 0);
}

void ItemData::SetQuantity(int quantity) {
    engine::PlayerPrefs::SetInt(QuantityKey(), quantity);
}

void ItemData::Collect(int quantity) {
    SetQuantity(Quantity() + quantity);
    OnCollect.Invoke(this, quantity);
}

bool ItemData::Consume(int quantity) {
    // Tested before the amount and the stock, so an infinite item succeeds even with nothing
    // collected, and OnConsume is not raised for it.
    if (InfinityQuantity) return true;
    if (quantity < 0) {
        // Consuming a negative amount would add to the stock.
        engine::Log::Error(
            fmt::format("ItemData.Consume: '{}' asked to consume {}; the quantity must not be "
                        "negative",
                        ID, quantity));
        return false;
    }
    // Holding exactly the amount is enough: 2 held and 2 asked leaves 0.
    if (Quantity() < quantity) return false;
    SetQuantity(Quantity() - quantity);
    OnConsume.Invoke(this, quantity);
    return true;
}

void ItemData::ResetData() {}

void ItemData::RegisterType() {
    engine::TypeRegistry::Asset<ItemData>("ItemData")
        .Base<BaseData>()
        .Field("Prefab", &ItemData::Prefab)
        .Field("Holdable", &ItemData::Holdable)
        .Field("InfinityQuantity", &ItemData::InfinityQuantity);
}
