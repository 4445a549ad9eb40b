/*
 * Checks which objects the player's reach offers for interaction, and in what order. Arrive puts a
 * fake interactable in front of the player and runs a frame, so that physics reports the contact
 * and the trigger lists the object. The tests then take objects out with PopInteractableItem and
 * look at what is left after items run out, objects go away or a new world loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/ItemData.h"
#include "game/flow/WorldLoader.h"
#include "game/player/triggers/IInteractable.h"
#include "game/player/triggers/InteractableTrigger.h"
#include "tests/game/player/triggers/TriggerFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class FakeInteractable : public engine::Component, public IInteractable {
  public:
    std::shared_ptr<ItemData> item;
    // Null means that the object needs no item; otherwise the shared pointer above keeps the
    // returned item alive.
    ItemData* RequiredItem() const override { return item.get(); }
};

// The player's reach: a trigger box of side 1 carried one metre in front of the capsule, at chest height.
class InteractableTriggerTest : public TriggerFixture {
  protected:
    InteractableTriggerTest() {
        GameObject* object = GameObject::Create("Reach", &player->transform());
        object->transform().SetLocalPosition({0.f, 1.f, 1.f});
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = {1.f, 1.f, 1.f};
        box->isTrigger = true;
        reach = object->AddComponent<InteractableTrigger>();
        // Lets physics take in the reach before the first object arrives.
        engine.Tick();
    }

    // A solid interactable object that arrives in reach on the next frame.
    FakeInteractable* Arrive(const std::string& name, std::shared_ptr<ItemData> item = nullptr) {
        GameObject* object = GameObject::Create(name);
        // The box spans 1.1 to 1.3 in z, inside the reach's 0.5 to 1.5 and clear of the player's
        // capsule, which ends at 0.5.
        object->transform().SetPosition({0.f, 1.f, 1.2f});
        object->AddComponent<engine::BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
        auto* interactable = object->AddComponent<FakeInteractable>();
        interactable->item = std::move(item);
        // A frame for each arrival makes the order of contacts the order of the calls, which the
        // last-in, first-out checks rely on.
        engine.Tick();
        return interactable;
    }

    static std::shared_ptr<ItemData> Item(const std::string& id, int quantity) {
        auto item = std::make_shared<ItemData>();
        item->ID = id;
        item->SetQuantity(quantity);
        return item;
    }

    InteractableTrigger* reach = nullptr;
};

TEST_F(InteractableTriggerTest, TheLaterArrivalIsOfferedFirstAndOncePerVisit) {
    FakeInteractable* door = Arrive("Door");
    FakeInteractable* chest = Arrive("Chest", Item("key", 1));
    engine.RunFrames(3);  // staying in reach adds nothing
    ASSERT_EQ(reach->DetectedObjects().size(), 2u);

    EXPECT_EQ(reach->PopInteractableItem(), chest);
    EXPECT_EQ(reach->PopInteractableItem(), door);
    EXPECT_EQ(reach->PopInteractableItem(), nullptr);
    EXPECT_FALSE(reach->HasObject());

    // Offered again only after leaving the reach and coming back.
    engine.RunFrames(3);
    EXPECT_FALSE(reach->HasObject());
    // The frame after this move lets physics see the door leave. With both moves in one frame the
    // contact would simply go on, and the door would not be listed again.
    door->transform().SetPosition({0.f, 1.f, 5.f});
    engine.Tick();
    door->transform().SetPosition({0.f, 1.f, 1.2f});
    engine.Tick();
    EXPECT_EQ(reach->PopInteractableItem(), door);
}

TEST_F(InteractableTriggerTest, AnObjectWhoseItemIsUsedUpIsNeverOffered) {
    FakeInteractable* door = Arrive("Door");
    // The test keeps its own handle on the item so that it can raise the quantity later, while the
    // object is already in reach.
    const std::shared_ptr<ItemData> bomb = Item("bomb", 0);
    FakeInteractable* bombSpot = Arrive("BombSpot", bomb);

    EXPECT_EQ(reach->PopInteractableItem(), door);
    EXPECT_EQ(reach->PopInteractableItem(), nullptr);
    // The spot was passed over, not removed. That is why raising the quantity to 1 is enough for
    // the next call to return it, with no new contact.
    EXPECT_EQ(reach->DetectedObjects().size(), 1u);

    bomb->SetQuantity(1);
    EXPECT_EQ(reach->PopInteractableItem(), bombSpot);
}

TEST_F(InteractableTriggerTest, LeavingTheReachOrANewWorldEmptiesIt) {
    FakeInteractable* door = Arrive("Door");
    FakeInteractable* box = Arrive("Box");
    // Hiding and destroying are two separate ways to go without moving out of the reach; one frame
    // must clear both.
    door->gameObject().SetActive(false);  // a smashed box hides itself
    GameObject::Destroy(&box->gameObject());
    engine.Tick();
    EXPECT_FALSE(reach->HasObject());

    Arrive("Chest");
    ASSERT_TRUE(reach->HasObject());
    // No frame runs after the event, and the chest still stands in reach, so the list has to be
    // emptied by the event itself.
    WorldLoader::OnLoadedNewWorld.Invoke();
    EXPECT_FALSE(reach->HasObject());
}

}  // namespace
