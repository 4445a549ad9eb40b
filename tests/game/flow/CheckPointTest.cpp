#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/game/flow/FlowFixture.h"

namespace {

struct ReachCase {
    std::vector<std::string> unlocked;  // before the launch
    std::string world;                  // loaded at start-up
    std::string reached;                // the next room, reached with the K key
    std::string screen;                 // opened 0.2 s of real time after reaching it
};

void PrintTo(const ReachCase& c, std::ostream* out) {
    *out << c.reached;
}

class CheckPointTest : public FlowFixture, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(CheckPointTest, ReachingANewCheckPointUnlocksCountsLogsAndOpensItsScreenLater) {
    const ReachCase& c = GetParam();
    Unlock(c.unlocked);
    StartGame();
    ASSERT_EQ(WorldID(), c.world);
    const int countBefore = DataManagerP::CheckPointCount();
    CheckPoint* target = Gameplay()->RoomManager()->FindRoom(c.reached);
    ASSERT_FALSE(target->onGroup->ActiveSelf());

    PressKey(engine::KeyCode::K);
    ASSERT_TRUE(RunUntil([&] { return IsUnlocked(c.reached); }, 10));
    const float reachedAt = engine::Time::RealTime();
    EXPECT_EQ(services.Events("reach_room"),
              std::vector<std::string>{"reach_room (room_id=" + c.reached + ", view=tps)"});
    EXPECT_EQ(DataManagerP::CheckPointCount(), countBefore + 1);
    EXPECT_EQ(RoomID(), c.reached);
    EXPECT_TRUE(target->onGroup->ActiveSelf());
    EXPECT_FALSE(target->offGroup->ActiveSelf());

    EXPECT_FALSE(services.Opened(c.screen));
    ASSERT_TRUE(RunUntil([&] { return services.Opened(c.screen); }, 30));
    EXPECT_NEAR(engine::Time::RealTime() - reachedAt, CheckPoint::ScreenDelay, 1.5f / 60.f);

    // Entering the reached checkpoint again (placed there anew) changes nothing.
    Gameplay()->FindRoomToGo(*target->Data);
    engine.RunFrames(30);
    EXPECT_EQ(services.Events("reach_room").size(), 1u);
    EXPECT_EQ(DataManagerP::CheckPointCount(), countBefore + 1);
    EXPECT_EQ(services.Count("Open " + c.screen), 1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, CheckPointTest,
                         ::testing::Values(ReachCase{{}, "A", "a2", "CheckPointGUI"},
                                           ReachCase{{"a2", "a3", "b1", "b2"}, "B", "b3", "CompleteGameGUI"}),
                         [](const auto& info) { return info.param.reached; });

}  // namespace
