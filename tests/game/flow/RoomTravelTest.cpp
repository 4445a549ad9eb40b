#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/flow/FlowFixture.h"

namespace {

struct TravelCase {
    std::string name;
    std::vector<std::string> unlocked;  // before the launch
    std::string goTo;                   // Go to this room; empty: NextRoom
    std::string startWorld;
    std::string endWorld;
    std::string endRoom;  // where the player stands at the end
    std::string skipped;  // the room "skip" names; empty when Go is used
};

void PrintTo(const TravelCase& c, std::ostream* out) {
    *out << c.name;
}

class RoomTravelTest : public FlowFixture, public ::testing::WithParamInterface<TravelCase> {};

TEST_P(RoomTravelTest, MovesThePlayerToTheRoomLoadingItsWorldWhenNeeded) {
    const TravelCase& c = GetParam();
    Unlock(c.unlocked);
    StartGame();
    ASSERT_EQ(WorldID(), c.startWorld);
    const bool wasUnlocked = IsUnlocked(c.endRoom);

    if (c.goTo.empty()) {
        Gameplay()->NextRoom();
        EXPECT_EQ(services.Events("skip"),
                  std::vector<std::string>{"skip (room_id=" + c.skipped + ", view=tps)"});
    } else {
        Gameplay()->Go(Data()->Worlds->FindWorld(c.goTo)->GetData(c.goTo));
    }
    const bool loads = c.endWorld != c.startWorld;
    ASSERT_TRUE(RunUntilLoads(loads ? 2 : 1));
    const std::vector<std::string> worlds =
        loads ? std::vector<std::string>{c.startWorld, c.endWorld} : std::vector<std::string>{c.startWorld};
    EXPECT_EQ(services.Worlds(), worlds);
    EXPECT_EQ(services.Opened("LoadWorldGUI"), loads);
    EXPECT_EQ(WorldID(), c.endWorld);
    EXPECT_TRUE(Player()->IsActivated());
    EXPECT_NEAR(glm::distance(Player()->transform().Position(), StartOf(c.endRoom)), 0.f, 1e-4f);
    // A locked room is reached once the physics sees the player in its checkpoint's volume.
    engine.RunFrames(5);
    EXPECT_TRUE(IsUnlocked(c.endRoom));
    EXPECT_EQ(services.Events("reach_room"),
              wasUnlocked ? std::vector<std::string>{}
                          : std::vector<std::string>{"reach_room (room_id=" + c.endRoom + ", view=tps)"});
}

INSTANTIATE_TEST_SUITE_P(
    WorldsAB, RoomTravelTest,
    ::testing::Values(TravelCase{"NextInTheSameWorld", {}, "", "A", "A", "a2", "a1"},
                      TravelCase{"NextIntoTheNextWorld", {"a2", "a3"}, "", "A", "B", "b1", "a3"},
                      TravelCase{"NextPastTheEnd", {"a2", "a3", "b1", "b2", "b3"}, "", "B", "A", "a1", "b3"},
                      // The new world's manager puts the player at a3 first; the request then wins.
                      TravelCase{"GoToAnotherWorld", {"a2", "a3", "b1", "b2"}, "a2", "B", "A", "a2", ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
