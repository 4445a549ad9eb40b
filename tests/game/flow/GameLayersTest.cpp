/*
 * Checks that the ladder ray in the shipped move configs sees only the ladder layer, and that the
 * shipped worlds put only ladders on it. The fixture loads the real game content instead of test
 * data. One test compares masks; the parameterised one loads each world and runs an overlap query
 * with the same mask the player uses, so a change to either the config or a scene can make it
 * fail.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "game/GameTypes.h"
#include "game/flow/GameLayers.h"
#include "game/player/movement/PlayerMoveConfigsP.h"
#include "tests/support/LogCapture.h"

using engine::LayerMask;

namespace {

// The game's own content with every type and layer name registered.
class GameLayersTest : public ::testing::Test {
  protected:
    GameLayersTest() {
        engine::PhysicsWorld::Install(engine);
        engine::Resources::SetRoot(ROOMRUN_CONTENT_DIR);
        engine::RegisterModuleTypes();
        RegisterGameTypes();
        engine::Resources::InstallSceneSource(engine.Scenes());
    }

    // Returns a value, so it cannot use ASSERT, which needs a void function. A missing config is
    // recorded as a failure and a default mask is returned, so that null is not read.
    LayerMask LadderRayMask() const {
        const auto configs = engine::Resources::LoadAsset<PlayerMoveConfigsP>("Datas/PlayerMoveConfigs");
        EXPECT_NE(configs, nullptr);
        return configs ? LayerMask(static_cast<uint32_t>(configs->LadderCast.Layer)) : LayerMask{};
    }

    // Starts at the object itself and climbs through its parents, so a collider on a rung nested
    // under "Ladder" counts as part of it.
    static bool IsPartOfALadder(const engine::Transform* transform) {
        for (; transform; transform = transform->Parent())
            if (transform->gameObject().Name() == "Ladder") return true;
        return false;
    }

    engine::Engine engine;
};

TEST_F(GameLayersTest, TheGameLayersAreNamedBesideTheEngines) {
    EXPECT_EQ(LayerMask::NameToLayer("Player"), GameLayers::Player);
    EXPECT_EQ(LayerMask::NameToLayer("Ladder"), GameLayers::Ladder);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
}

// With every layer in its mask, the ladder ray took any wall in front of the player for a ladder.
TEST_F(GameLayersTest, TheLadderRayLooksAtTheLadderLayerOnly) {
    // Compares the whole bit mask, so one extra layer fails just as a missing ladder layer does.
    EXPECT_EQ(LadderRayMask().value, LayerMask::GetMask("Ladder").value);
}

class WorldLaddersTest : public GameLayersTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WorldLaddersTest, TheWorldHasALadderAndNothingElseOnTheLadderRaysLayers) {
    // Created before the scene loads, so that errors logged during loading are caught.
    LogCapture log;
    ASSERT_TRUE(engine.Scenes().LoadFirstScene(GetParam()));
    // The message is evaluated only when the check fails, that is when there is at least one error
    // for front() to return.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    std::array<engine::Collider*, 64> found{};
    // Triggers are left out, so only solid colliders are counted and checked.
    const int count =
        engine::Physics::OverlapBox({0.f, 5.f, 40.f}, {20.f, 20.f, 50.f}, found, engine::IdentityRotation,
                                    LadderRayMask(), engine::QueryTriggerInteraction::Ignore);
    // Without this, a world with no ladder would pass, since the loop below would have nothing to
    // check.
    EXPECT_GT(count, 0) << "no ladder to climb";
    for (int i = 0; i < count; ++i) {
        const engine::Collider& collider = *found[static_cast<size_t>(i)];
        EXPECT_TRUE(IsPartOfALadder(&collider.transform()))
            << collider.gameObject().Name() << " would be climbed as a ladder";
    }
}

// The values are scene names, passed as they are to LoadFirstScene; a new world has to be added
// here to be checked.
INSTANTIATE_TEST_SUITE_P(Worlds, WorldLaddersTest, ::testing::Values("World1", "World2"));

}  // namespace
