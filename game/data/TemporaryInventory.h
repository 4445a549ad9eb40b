#pragma once
#include <memory>

#include "game/data/InventoryData.h"
#include "game/data/QuantityData.h"

// A requirement (or a grant) of Quantity units of one inventory.
struct TemporaryInventory : QuantityData<std::shared_ptr<InventoryData>> {
    static void RegisterType();

    // The inventory holds at least Quantity units; false for a requirement that names no inventory.
    bool HasEnoughQuantity() const;
    // Grants the units.
    void AddQuantity() const;
    // Takes the units when there are enough; otherwise nothing.
    void SubtractQuantity() const;
};
