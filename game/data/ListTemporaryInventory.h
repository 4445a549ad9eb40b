#pragma once
#include <memory>
#include <vector>

#include "game/data/InventoryData.h"
#include "game/data/TemporaryInventory.h"

// Requirements checked and paid together (or grants given together).
struct ListTemporaryInventory {
    static void RegisterType();

    std::vector<TemporaryInventory> Temporaries;

    // Every entry has enough; true for an empty list.
    bool HasEnoughQuantities() const;
    void AddQuantity() const;
    // Takes every entry that has enough and skips the others: check HasEnoughQuantities first.
    void SubtractQuantity() const;
    // The inventory of the first entry without enough stock; null when every entry has enough.
    std::shared_ptr<InventoryData> GetNotEnoughInventory() const;
};
