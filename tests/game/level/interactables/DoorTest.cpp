#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "game/level/interactables/Door.h"
#include "tests/game/level/interactables/InteractablesWorld.h"

using engine::Vector3;

namespace {

constexpr float AngleTolerance = 0.5f;  // degrees

struct SwingCase {
    const char* name;
    // The player stands on the side the door's local z points to.
    bool inFront;
    bool reverseAngle;
    // Restored open by its saved flag when the scene starts, instead of opened by the player.
    bool restored;
};
void PrintTo(const SwingCase& c, std::ostream* os) {
    *os << c.name;
}

// A door hung in a frame that faces the player (its local z toward the player) or away from it. The leaf
// runs from the hinge along the door's local −x to its free edge.
class DoorTest : public ::testing::Test,
                 public InteractablesWorld,
                 public ::testing::WithParamInterface<SwingCase> {
  protected:
    DoorTest() {
        const SwingCase& c = GetParam();
        // Out of reach when restored, so that the player does not open it again.
        const float frameZ = (c.inFront ? 2.f * ReachZ : 0.f) + (c.restored ? 3.f : 0.f);
        frame = Object("Frame", {0.f, 0.f, frameZ});
        frame->transform().SetEulerAngles({0.f, c.inFront ? 180.f : 0.f, 0.f});
        door = &InReach<Door>("Door", &frame->transform());
        door->transform().SetLocalPosition({0.f, ReachY, ReachZ});
        door->angle = 80.f;
        door->reverseAngle = c.reverseAngle;
        edge = Child(door->gameObject(), "Edge");
        edge->transform().SetLocalPosition({-1.f, 0.f, 0.f});
        if (c.restored) {
            door->data = Saved("door_1");
            door->data->SetIsInteracted(true);
        }
    }

    // Where the free edge points from the hinge, along the line from the player through the hinge:
    // positive away from the player.
    float EdgeAway() const {
        const Vector3 hinge = door->transform().Position();
        const Vector3 fromPlayer = hinge - Position();
        const Vector3 leaf = edge->transform().Position() - hinge;
        return glm::dot(glm::normalize(Vector3{fromPlayer.x, 0.f, fromPlayer.z}), leaf);
    }
    // From −180 to 180 degrees.
    float Yaw() const { return std::remainder(door->transform().LocalEulerAngles().y, 360.f); }

    engine::GameObject* frame = nullptr;
    Door* door = nullptr;
    engine::GameObject* edge = nullptr;
};

TEST_P(DoorTest, SwingsAwayFromThePlayerOrTowardItWhenReversed) {
    const SwingCase& c = GetParam();
    if (c.restored) {
        engine.Tick();
    } else {
        ASSERT_TRUE(RunUntil([&] { return !door->Interactable(); })) << "the player opens the door";
        // Half way, it has turned the shortest way: the same way as its end, by less than the swing.
        engine.RunFrames(std::lround(door->openTime * 0.5f * engine.Settings().fps));
        EXPECT_GT(std::abs(Yaw()), AngleTolerance);
        EXPECT_LT(std::abs(Yaw()), door->angle - AngleTolerance);
        EXPECT_EQ(EdgeAway() > 0.f, !c.reverseAngle);
        RunSeconds(door->openTime);
    }
    EXPECT_NEAR(std::abs(Yaw()), door->angle, AngleTolerance);
    // At 80 degrees the leaf points sin(80°) of its length along the player's line.
    EXPECT_NEAR(EdgeAway(), (c.reverseAngle ? -1.f : 1.f) * std::sin(glm::radians(door->angle)), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Sides, DoorTest,
                         ::testing::Values(SwingCase{"OpenedFromTheFront", true, false, false},
                                           SwingCase{"OpenedFromTheBack", false, false, false},
                                           SwingCase{"ReversedFromTheFront", true, true, false},
                                           SwingCase{"ReversedFromTheBack", false, true, false},
                                           SwingCase{"RestoredInFront", true, false, true},
                                           SwingCase{"RestoredBehind", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
