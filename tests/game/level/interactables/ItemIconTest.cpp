/*
 * Checks that an item icon shows the picture of its item and that ticking it plays a spring on the
 * tick mark. The fixture wires the icon by hand to a sprite renderer on its own object and to a
 * child holding the spring; the test then sets an item, ticks it and finally swaps in an item
 * without a picture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "extension/animation/SpringAnimation.h"
#include "game/data/ItemData.h"
#include "game/level/interactables/ItemIcon.h"
#include "tests/game/player/support/PlayerWorld.h"

namespace {

class ItemIconTest : public ::testing::Test, public TestWorld {
  protected:
    ItemIconTest() {
        PlayerWorld::UseGameContent();
        engine::GameObject* object = Object("Icon");
        icon = object->AddComponent<ItemIcon>();
        icon->avatarRender =
            engine::Ref<engine::SpriteRenderer>(object->AddComponent<engine::SpriteRenderer>());
        tick = Child(*object, "Tick");
        icon->check = engine::Ref<engine::GameObject>(tick);
        spring = tick->AddComponent<VornExtension::Animation::SpringAnimation>();
        icon->checkSpring = engine::Ref<VornExtension::Animation::SpringAnimation>(spring);
    }

    ItemIcon* icon = nullptr;
    engine::GameObject* tick = nullptr;
    VornExtension::Animation::SpringAnimation* spring = nullptr;
};

TEST_F(ItemIconTest, ShowsTheWantedItemAndTicksItOffWithABounce) {
    auto apple = std::make_shared<ItemData>();
    apple->ID = "item_apple";
    apple->Avatar = "Materials/Textures/Brick";
    icon->SetData(apple);
    EXPECT_EQ(icon->Data(), apple);
    EXPECT_NE(icon->avatarRender->sprite, nullptr);
    // Hidden first, so that the tick seen below comes from Check().
    icon->ToggleCheck(false);
    EXPECT_FALSE(tick->ActiveSelf());

    icon->Check();
    EXPECT_TRUE(tick->ActiveSelf());
    RunSeconds(spring->timeScaleUp);
    EXPECT_GT(tick->transform().LocalScale().x, spring->originalScale.x + 0.05f) << "the tick swells";
    // The extra 0.05 s leaves room for the frame on which the spring ends.
    RunSeconds(spring->timeScaleDown + 0.05);
    EXPECT_NEAR(tick->transform().LocalScale().x, spring->originalScale.x, 1e-3f) << "and settles";

    // The apple's sprite is still set here, so the null below means it was cleared.
    icon->SetData(std::make_shared<ItemData>());
    EXPECT_EQ(icon->avatarRender->sprite, nullptr) << "an item without a picture shows none";
}

}  // namespace
