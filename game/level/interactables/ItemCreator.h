#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/level/interactables/ChestItem.h"
#include "game/player/triggers/IPlayerStayTrigger.h"

namespace engine {
class GameObject;
}  // namespace engine
class Item;
class ItemData;
class LockedFeatureData;

// Places an item in the level until the player has collected it once: the collection is saved through
// lockData, so a later launch places nothing.
class ItemCreator : public ChestItem, public IPlayerStayTrigger {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ItemCreator"; }

    // Unlocked once the item was collected.
    std::shared_ptr<LockedFeatureData> lockData;
    std::shared_ptr<ItemData> itemData;
    // Shown while the item waits; may be absent.
    engine::Ref<engine::GameObject> guide;
    // The character plays the Item action to take it; else it is taken at once.
    bool needCollectAction = false;
    // The placed item (not authored); empty when nothing was placed.
    engine::Ref<Item> createdItem;

    // Armed, and the item still waits: the player takes it.
    void OnPlayerStay(PlayerP& player) override;

    std::vector<engine::FieldProblem> ContentProblems() const override;

    void Start() override;

  private:
    void Collected();
    void ShowGuide(bool shown);
};
