#include "game/player/items/ItemHolder.h"

#include <string>

#include "engine/resources/TypeRegistry.h"
#include "game/data/ItemData.h"
#include "game/data/ListItemData.h"
#include "game/flow/DataManagerP.h"
#include "game/items/Item.h"

namespace {

// Without the catalogue (a model shown outside the game) nothing is saved.
void SaveHoldingID(const std::string& id) {
    DataManagerP* data = DataManagerP::Ins();
    if (data && data->Items) data->Items->SetHoldingID(id);
}

}  // namespace

void ItemHolder::Hold(Item& item) {
    // Holding the item in hand again only re-poses it: clearing first would send it to its pool.
    if (&item != HoldingItem()) Clear();
    holdingItem = engine::Ref<Item>(&item);
    item.BeHold(transform());
    SaveHoldingID(item.Data ? item.Data->ID : std::string());
}

void ItemHolder::Clear() {
    Item* item = HoldingItem();
    if (!item) return;
    holdingItem.Reset();
    item->Recyle();
    SaveHoldingID("");
}

Item* ItemHolder::Pop() {
    Item* item = HoldingItem();
    if (!item) return nullptr;
    holdingItem.Reset();
    // The hand is empty now: the popped item must not come back in it at the next launch.
    SaveHoldingID("");
    return item;
}

void ItemHolder::Drop(const engine::Vector3& position) {
    if (Item* item = Pop()) item->Free(position);
}

void ItemHolder::RegisterType() {
    engine::TypeRegistry::Component<ItemHolder>("ItemHolder");
}
