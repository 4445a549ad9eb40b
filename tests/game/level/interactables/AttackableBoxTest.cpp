/*
 * Follows one attack on a box in the player's reach, from the start of the swing to the box going
 * inactive and its data being marked.
 */
#include <gtest/gtest.h>

#include "game/level/interactables/AttackableBox.h"
#include "tests/game/level/interactables/InteractablesWorld.h"

namespace {

class AttackableBoxTest : public ::testing::Test, public InteractablesWorld {};

TEST_F(AttackableBoxTest, TheBoxTheCharacterHitsIsGoneWithTheBlowAndLeavesTheReach) {
    auto& box = InReach<AttackableBox>("Box");
    box.data = Saved("box_1");
    ASSERT_TRUE(RunUntil([&] { return !player->CanAction(); }, 60)) << "the character attacks";
    EXPECT_TRUE(box.gameObject().ActiveSelf()) << "the box breaks at the blow, not when the swing starts";
    ASSERT_TRUE(RunUntil([&] { return !box.gameObject().ActiveSelf(); }, 60));
    EXPECT_TRUE(box.data->IsInteracted());
    // The reach gets a few frames to let go of the inactive box.
    engine.RunFrames(5);
    EXPECT_FALSE(reach->HasObject());
}

}  // namespace
