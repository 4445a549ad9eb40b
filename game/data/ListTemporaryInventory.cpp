/*
 * Checks, grants or takes a list of inventory amounts by handing the entries in turn to
 * TemporaryInventory.
 */
#include "game/data/ListTemporaryInventory.h"

#include "engine/resources/TypeRegistry.h"

bool ListTemporaryInventory::HasEnoughQuantities() const {
    for (const auto& entry : Temporaries)
        if (!entry.HasEnoughQuantity()) return false;
    return true;
}

// Const because the amounts change in the inventories the entries point to, not in the list.
void ListTemporaryInventory::AddQuantity() const {
    for (const auto& entry : Temporaries)
        entry.AddQuantity();
}

void ListTemporaryInventory::SubtractQuantity() const {
    for (const auto& entry : Temporaries)
        entry.SubtractQuantity();
}

std::shared_ptr<InventoryData> ListTemporaryInventory::GetNotEnoughInventory() const {
    // An entry that names no inventory also counts as short, and its Data is null, so
    // HasEnoughQuantities is the test for whether the whole list is met.
    for (const auto& entry : Temporaries)
        if (!entry.HasEnoughQuantity()) return entry.Data;
    return nullptr;
}

void ListTemporaryInventory::RegisterType() {
    engine::TypeRegistry::Struct<ListTemporaryInventory>("ListTemporaryInventory")
        .Field("Temporaries", &ListTemporaryInventory::Temporaries);
}
