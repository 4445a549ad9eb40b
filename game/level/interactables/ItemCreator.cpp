/*
 * Offers an item until the feature in lockData is unlocked. Start spawns it under this object if
 * the lock is still closed; OnPlayerStay then hands it over, at once or through the pick-up
 * action. Both ways end in Collected, which unlocks the feature and hides the guide.
 */
#include "game/level/interactables/ItemCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PoolObjects.h"
#include "game/data/ItemData.h"
#include "game/data/LockedFeatureData.h"
#include "game/items/Item.h"
#include "game/player/PlayerP.h"

void ItemCreator::Start() {
    // The base Start applies autoActivate; without it an item placed outside a chest would never
    // become active.
    ChestItem::Start();
    // A missing lockData is treated like a collected item: nothing is placed, since the collection
    // couldn't be recorded.
    if (!lockData || lockData->IsUnlocked()) {
        ShowGuide(false);
        return;
    }
    ShowGuide(true);
    const engine::GameObject* prefab = itemData ? itemData->Prefab.Get() : nullptr;
    const Item* source = prefab ? prefab->GetComponent<Item>() : nullptr;
    if (!source) return;
    Item* item = VornExtension::PoolObjects::Ins()->Spawn(*source, &transform());
    if (!item) return;
    item->Free(transform());
    createdItem = engine::Ref<Item>(item);
}

void ItemCreator::OnPlayerStay(PlayerP& player) {
    // createdItem isn't cleared on collection, so the unlocked test is what stops a later stay
    // call from giving the item again.
    if (!isActivated || !lockData || lockData->IsUnlocked() || !createdItem) return;
    if (!needCollectAction) {
        player.Collect(*createdItem);
        Collected();
        return;
    }
    // The pick-up finishes later, when this object may be gone, so the callback tests a reference
    // first.
    const engine::Ref<ItemCreator> self(this);
    // Refused while the character is busy; the next paced stay call asks again.
    player.PickUp(*createdItem, &transform(), [self] {
        if (self) self->Collected();
    });
}

void ItemCreator::Collected() {
    // On the pick-up path this runs only from the callback, so a refused request leaves the
    // feature locked and the item still on offer.
    if (lockData) lockData->Unlock();
    ShowGuide(false);
}

void ItemCreator::ShowGuide(bool shown) {
    if (guide) guide->SetActive(shown);
}

std::vector<engine::FieldProblem> ItemCreator::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (!itemData)
        problems.push_back({"itemData", "no item to place: set it to the item's asset (Datas/Items/...)"});
    // Reported because Start places nothing without it, even when itemData is set.
    if (!lockData)
        problems.push_back({"lockData",
                            "nothing records the collection, so nothing is placed: set it to a feature "
                            "asset of its own, unlocked when the item is taken"});
    return problems;
}

void ItemCreator::RegisterType() {
    engine::TypeRegistry::Component<ItemCreator>("ItemCreator")
        .Base<ChestItem>()
        .Field("lockData", &ItemCreator::lockData)
        .Field("itemData", &ItemCreator::itemData)
        .Field("guide", &ItemCreator::guide)
        .Field("needCollectAction", &ItemCreator::needCollectAction);
}
