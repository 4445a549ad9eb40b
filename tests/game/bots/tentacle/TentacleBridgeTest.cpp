#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/bots/tentacle/TentacleBot.h"
#include "tests/game/bots/support/BotRoom.h"

namespace {

using engine::Vector3;

class TentacleBridgeTest : public BotRoom {
  protected:
    TentacleBridgeTest() : BotRoom("Rooms/World3/w3_room_5") {}

    // Whether a player at `feet` is out of every tentacle's reach, with a margin for the player's steering.
    bool Safe(const std::vector<TentacleBot*>& tentacles, const Vector3& feet) const {
        return std::all_of(tentacles.begin(), tentacles.end(), [&](const TentacleBot* t) {
            return glm::distance(t->transform().Position(), feet) >= t->AttackRange + SteerMargin;
        });
    }

    static constexpr float SteerMargin = 0.25f;
    static constexpr float PlayerRadius = 0.5f;
};

TEST_F(TentacleBridgeTest, TheReachesCoverTheDeckInTurnButLeaveALaneAllTheWayAcross) {
    const auto tentacles = All<TentacleBot>();
    ASSERT_EQ(tentacles.size(), 3u);
    for (const TentacleBot* tentacle : tentacles) {
        SCOPED_TRACE(tentacle->gameObject().Path());
        EXPECT_TRUE(OnMesh(tentacle->transform().Position()));
        EXPECT_FALSE(InZone(*tentacle, StartPoint())) << "the player arrives out of every zone";
    }

    // The deck, less the player's girth and the rails.
    const engine::Transform& bridge = *room->transform().Find("Bridge");
    const Vector3 deck = bridge.LocalScale();
    const float halfWidth = deck.x / 2.f - PlayerRadius - 0.1f;
    const float top = bridge.Position().y + deck.y / 2.f;
    const float from = bridge.Position().z - deck.z / 2.f;
    const float to = bridge.Position().z + deck.z / 2.f;

    // Walking the deck in 5 cm steps, some crossing of it stays safe at every step, and each step's safe
    // stretch overlaps the last: a lane a careful player can follow.
    float lastLow = -halfWidth, lastHigh = halfWidth;
    int covered = 0;
    for (float z = from; z <= to; z += 0.05f) {
        float low = halfWidth + 1.f, high = -halfWidth - 1.f;
        bool anyUnsafe = false;
        for (float x = -halfWidth; x <= halfWidth + 1e-4f; x += 0.05f) {
            if (Safe(tentacles, {x, top, z})) {
                low = std::min(low, x);
                high = std::max(high, x);
            } else {
                anyUnsafe = true;
            }
        }
        ASSERT_LE(low, high) << "no safe crossing at z = " << z;
        EXPECT_TRUE(low <= lastHigh && high >= lastLow) << "the lane breaks at z = " << z;
        lastLow = low;
        lastHigh = high;
        if (anyUnsafe) ++covered;
    }
    EXPECT_GT(covered, 0) << "the tentacles do reach over the deck";
}

}  // namespace
