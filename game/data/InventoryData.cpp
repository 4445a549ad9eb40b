/*
 * Keeps a counted stock in the player preferences and announces changes to it. Nothing is cached:
 * Quantity reads the store on each call. StoreQuantity raises no event, so the methods that call
 * it here raise OnChangeQuantity themselves, after the write, and listeners read the new stock.
 */
#include "game/data/InventoryData.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/resources/TypeRegistry.h"

engine::StaticEvent<InventoryData*, bool> InventoryData::OnChangeQuantity;

std::string InventoryData::QuantityKey() const {
    return INVENTORY_QUANTITIES + ID;
}

int InventoryData::Quantity() const {
    return engine::PlayerPrefs::GetInt(QuantityKey(), defaultQuantity);
}

void InventoryData::StoreQuantity(int quantity) {
    engine::PlayerPrefs::SetInt(QuantityKey(), quantity);
}

void InventoryData::AddQuantity(int quantity) {
    StoreQuantity(Quantity() + quantity);
    OnChangeQuantity.Invoke(this, true);
}

void InventoryData::SetQuantity(int quantity) {
    StoreQuantity(quantity);
    // The flag is true here even when the new quantity is lower than the old one.
    OnChangeQuantity.Invoke(this, true);
}

bool InventoryData::TryConsume(int quantity) {
    if (quantity < 0) {
        // Consuming a negative amount would add to the stock.
        engine::Log::Error(
            fmt::format("InventoryData.TryConsume: '{}' asked to consume {}; the quantity must "
                        "not be negative",
                        ID, quantity));
        return false;
    }
    const int stock = Quantity();
    // With 3 in stock, asking for 3 leaves 0, and asking for 4 changes nothing.
    if (stock < quantity) return false;
    // What consuming also saves (a refill countdown) commits with the new stock.
    engine::PrefsBatch consume;
    StoreQuantity(stock - quantity);
    // Has to follow the write: an override can work out the earlier stock as Quantity() plus the
    // amount, so 4 left after consuming 1 means 5 before.
    OnComsume(quantity);
    OnChangeQuantity.Invoke(this, false);
    return true;
}

void InventoryData::OnComsume(int) {}

void InventoryData::RegisterType() {
    engine::TypeRegistry::Asset<InventoryData>("InventoryData")
        .Base<BaseData>()
        .Field("defaultQuantity", &InventoryData::defaultQuantity);
}
