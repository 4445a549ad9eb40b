#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/level/platforms/EnvironmentForceP.h"
#include "tests/game/level/platforms/PlatformWorld.h"

using engine::Vector3;

namespace {

struct ZoneCase {
    const char* name;
    Vector3 angles;  // the zone's turn: its forward is where it pushes
    float constForce;
    bool removePlayerGravity;
    Vector3 pushed;  // the direction the player is expected to go
};
std::ostream& operator<<(std::ostream& out, const ZoneCase& c) {
    return out << c.name;
}

class EnvironmentForceTest : public PlatformWorld, public ::testing::WithParamInterface<ZoneCase> {};

// The player stands in a zone 6 m square around the origin for a second, then is put outside it.
TEST_P(EnvironmentForceTest, TheZonePushesAlongItsForwardWhileThePlayerIsInside) {
    const ZoneCase& c = GetParam();
    engine::BoxCollider* volume = Volume("Zone", {0.f, 3.f, 0.f}, {6.f, 6.f, 6.f});
    volume->transform().SetEulerAngles(c.angles);
    auto* zone = volume->gameObject().AddComponent<EnvironmentForceP>();
    zone->constForce = c.constForce;
    zone->removePlayerGravity = c.removePlayerGravity;
    const Vector3 start = Position();

    RunSeconds(0.5);

    const Vector3 moved = Position() - start;
    EXPECT_GT(glm::dot(moved, c.pushed), 0.3f) << "pushed along the zone's forward";
    EXPECT_NEAR(glm::length(moved - c.pushed * glm::dot(moved, c.pushed)), 0.f, 0.05f) << "and only that way";
    EXPECT_GT(glm::dot(player->EnvForce(), c.pushed), 0.f);

    // Outside, the force fades by itself and nothing more is added.
    Teleport({20.f, 0.f, 20.f});
    RunSeconds(3.0);
    EXPECT_NEAR(glm::length(player->EnvForce()), 0.f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Zones, EnvironmentForceTest,
                         ::testing::Values(
                             // Wind turned toward +x: the player slides along the floor.
                             ZoneCase{"Wind", {0.f, 90.f, 0.f}, 20.f, false, {1.f, 0.f, 0.f}},
                             // Facing up and holding the fall: the player floats upward.
                             ZoneCase{"Float", {-90.f, 0.f, 0.f}, 20.f, true, {0.f, 1.f, 0.f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The game's zones as authored: the wind carries a player who stands still through its length, and the
// float column lifts one to its top (6 m) and holds it about there.
TEST_F(PlatformWorld, TheAuthoredZonesCarryAndLift) {
    UseGameContent();
    engine::GameObject* wind = engine::Instantiate(*engine::Resources::LoadPrefab("Prefabs/Level/WindZone"));
    wind->transform().SetPosition({0.f, 0.f, 0.f});
    engine::GameObject* lift = engine::Instantiate(*engine::Resources::LoadPrefab("Prefabs/Level/FloatZone"));
    lift->transform().SetPosition({20.f, 0.f, 0.f});

    Teleport({0.f, 0.f, -3.5f});
    RunSeconds(3.0);
    EXPECT_GT(Position().z, 4.f) << "blown out of the far end";

    Teleport({20.f, 0.f, 0.f});
    RunSeconds(4.0);
    EXPECT_GT(Position().y, 5.f) << "lifted to the top";
    EXPECT_LT(Position().y, 7.5f) << "and held about there";
    EXPECT_EQ(log.Errors().size(), 0u);
}

}  // namespace
