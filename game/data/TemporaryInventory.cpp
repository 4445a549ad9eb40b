/*
 * Tests, grants or takes an amount of one inventory. The operations first go through
 * NamesInventory, which logs an entry without Data, so such an entry is an unmet requirement or a
 * grant that does nothing.
 */
#include "game/data/TemporaryInventory.h"

#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"

namespace {

bool NamesInventory(const TemporaryInventory& entry) {
    if (entry.Data) return true;
    engine::Log::Error(
        "TemporaryInventory: a requirement names no inventory and counts as not met; set its Data");
    return false;
}

}  // namespace

bool TemporaryInventory::HasEnoughQuantity() const {
    // The order matters: Data is dereferenced only after it is known to be set.
    return NamesInventory(*this) && Data->Quantity() >= Quantity;
}

void TemporaryInventory::AddQuantity() const {
    if (NamesInventory(*this)) Data->AddQuantity(Quantity);
}

void TemporaryInventory::SubtractQuantity() const {
    // A short stock is left untouched, and an entry without Data fails the same check.
    if (HasEnoughQuantity()) Data->TryConsume(Quantity);
}

void TemporaryInventory::RegisterType() {
    engine::TypeRegistry::Struct<TemporaryInventory>("TemporaryInventory")
        .Field("Data", &TemporaryInventory::Data)
        .Field("Quantity", &TemporaryInventory::Quantity);
}
