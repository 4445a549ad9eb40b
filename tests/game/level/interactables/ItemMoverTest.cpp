/*
 * Spawns an item from the object pool and checks that the mover it refers to is its own, by moving
 * the copy and looking at where both objects end up.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "extension/PoolObjects.h"
#include "game/items/Item.h"
#include "game/level/platforms/MovingCTransform.h"
#include "tests/game/player/support/PlayerWorld.h"

namespace {

class ItemMoverTest : public ::testing::Test, public TestWorld {
  protected:
    ItemMoverTest() { PlayerWorld::UseGameContent(); }
};

// The monster flings the item it is fed through the item's mover: a copy from the pool must fling itself.
TEST_F(ItemMoverTest, AnItemFromThePoolMovesItselfNotItsTemplate) {
    engine::GameObject* apple = Object("Apple");
    apple->SetActive(false);
    auto* source = apple->AddComponent<Item>();
    source->Mover = engine::Ref<MovingCTransform>(apple->AddComponent<MovingCTransform>());

    Item* copy = VornExtension::PoolObjects::Ins()->Spawn(*source, engine::Vector3{0.f});
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->Mover);
    // A reference copied unchanged would still point at the apple's mover, and WorldMove would
    // then move the apple.
    EXPECT_EQ(&copy->Mover->gameObject(), &copy->gameObject());
    copy->Mover->WorldMove({2.f, 0.f, 0.f}, 0.5f);
    // The move takes 0.5 s; the rest is slack.
    RunSeconds(0.6);
    EXPECT_NEAR(copy->transform().Position().x, 2.f, 1e-3f);
    EXPECT_EQ(apple->transform().Position().x, 0.f);
}

}  // namespace
