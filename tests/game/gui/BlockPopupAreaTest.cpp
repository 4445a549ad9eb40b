/*
 * Moves a player in and out of two neighbouring block areas and checks the booster manager's count
 * of areas that hold offers back. Entering an area raises the count and leaving lowers it, but
 * never below zero.
 */
#include <gtest/gtest.h>

#include "engine/app/ModuleTypes.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameTypes.h"
#include "game/boosters/BoosterManagerP.h"
#include "game/gui/BlockPopupArea.h"
#include "game/player/PlayerP.h"
#include "game/player/triggers/PlayerTriggerManager.h"
#include "tests/game/player/support/PlayerWorld.h"

namespace {

// A player with its trigger manager, the booster manager, and two block areas side by side.
class BlockPopupAreaTest : public ::testing::Test, public PlayerWorld {
  protected:
    BlockPopupAreaTest() {
        engine::RegisterModuleTypes();
        RegisterGameTypes();
        AddPlayer();
        // The trigger manager and the player refer to each other, so both links are set by hand.
        auto* triggers = player->gameObject().AddComponent<PlayerTriggerManager>();
        triggers->player = engine::Ref<PlayerP>(player);
        player->triggerManager = engine::Ref<PlayerTriggerManager>(triggers);
        boosters = engine::GameObject::Create("Boosters")->AddComponent<BoosterManagerP>();
        // Centred at 5 and 6 and 1 wide, the areas meet at x = 5.5, where the player touches both.
        for (const float x : {5.f, 6.f})
            Volume("Block", {x, 1.f, 0.f}, {1.f, 2.f, 2.f})->gameObject().AddComponent<BlockPopupArea>();
        engine.RunFrames(3);
    }

    void PlaceAt(float x) {
        player->SetPosition({x, 0.f, 0.f}, engine::Quaternion{1.f, 0.f, 0.f, 0.f});
        // Moving the player is not enough: the physics needs frames to notice areas entered or
        // left.
        engine.RunFrames(3);
    }

    BoosterManagerP* boosters = nullptr;
};

TEST_F(BlockPopupAreaTest, OffersAreHeldBackWhileThePlayerIsInsideAnyArea) {
    EXPECT_EQ(boosters->BlockCount(), 0);
    PlaceAt(4.6f);
    EXPECT_EQ(boosters->BlockCount(), 1);
    PlaceAt(5.5f);
    EXPECT_EQ(boosters->BlockCount(), 2) << "inside both";
    PlaceAt(6.4f);
    EXPECT_EQ(boosters->BlockCount(), 1);
    PlaceAt(-5.f);
    EXPECT_EQ(boosters->BlockCount(), 0);
}

TEST_F(BlockPopupAreaTest, AnExitAfterAWorldLoadDoesNotOpenTheNextArea) {
    PlaceAt(4.8f);
    // Clears the count while the player is still inside, so the exit that follows has no matching
    // entry. A count of -1 would let the next area bring it only to 0, and offers would open
    // there.
    boosters->ResetBlockCount();
    PlaceAt(-5.f);
    EXPECT_EQ(boosters->BlockCount(), 0);
}

}  // namespace
