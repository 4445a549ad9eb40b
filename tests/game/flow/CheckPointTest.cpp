/*
 * Plays the step from one checkpoint to the next in a running game and checks what follows: the
 * unlock, the count, the logged event, the lit marker and the delayed screen. The parameterised
 * test runs it for an ordinary room and for the last one. A separate test copies the preference
 * store in the middle of the unlock to see what a killed process would leave on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/LockedFeatureData.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/CopyStoreAsKilled.h"

namespace {

struct ReachCase {
    std::vector<std::string> unlocked;  // before the launch
    std::string world;                  // loaded at start-up
    std::string reached;                // the next room, reached with the K key
    std::string screen;                 // opened 0.2 s of real time after reaching it
};

// GoogleTest finds this by argument type and prints the room's ID in place of the raw bytes of the
// case.
void PrintTo(const ReachCase& c, std::ostream* out) {
    *out << c.reached;
}

class CheckPointTest : public FlowFixture, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(CheckPointTest, ReachingANewCheckPointUnlocksCountsLogsAndOpensItsScreenLater) {
    const ReachCase& c = GetParam();
    // Must come before StartGame, which picks the world from the stored unlocks: with a2, a3, b1
    // and b2 stored, world B is loaded and b3 is next.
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

    // Opening is checked at both ends: not yet open at the reach, then open after ScreenDelay,
    // give or take one and a half frames at 60 per second (0.025 s).
    EXPECT_FALSE(services.Opened(c.screen));
    ASSERT_TRUE(RunUntil([&] { return services.Opened(c.screen); }, 30));
    EXPECT_NEAR(engine::Time::RealTime() - reachedAt, CheckPoint::ScreenDelay, 1.5f / 60.f);

    // Entering the reached checkpoint again (placed there anew) changes nothing.
    Gameplay()->FindRoomToGo(*target->Data);
    // Thirty frames are half a second, longer than the screen's delay, so a second opening would
    // have happened by the time it is counted.
    engine.RunFrames(30);
    EXPECT_EQ(services.Events("reach_room").size(), 1u);
    EXPECT_EQ(DataManagerP::CheckPointCount(), countBefore + 1);
    EXPECT_EQ(services.Count("Open " + c.screen), 1);
}

// The last room, b3, opens the game-complete screen in place of the ordinary checkpoint screen.
INSTANTIATE_TEST_SUITE_P(Rooms, CheckPointTest,
                         ::testing::Values(ReachCase{{}, "A", "a2", "CheckPointGUI"},
                                           ReachCase{{"a2", "a3", "b1", "b2"}, "B", "b3", "CompleteGameGUI"}),
                         [](const auto& info) { return info.param.reached; });

using CheckPointSaveTest = FlowFixture;

// A kill at any moment of the reach must leave the room's unlock and the count in agreement.
TEST_F(CheckPointSaveTest, TheRoomsUnlockAndTheCountReachTheDiskTogether) {
    using engine::PlayerPrefs;
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "CheckPointSaveTest";
    std::filesystem::remove_all(folder);
    const std::filesystem::path store = folder / "prefs.db";
    // Opened before the game starts, so that the game's reads and writes go to this file.
    ASSERT_TRUE(PlayerPrefs::Open(store));
    StartGame();
    const int countBefore = DataManagerP::CheckPointCount();
    std::optional<std::filesystem::path> killedAtUnlock;
    // The subscription is held in a variable for its lifetime alone; nothing reads it, hence the
    // attribute.
    [[maybe_unused]] const auto watch = LockedFeatureData::OnUnlocked.Add([&](const std::string& id) {
        // Copies the store from inside the unlock event, before the code that raised it can go on
        // to later steps.
        if (id == "a2") killedAtUnlock = CopyStoreAsKilled(store, folder / "killed");
    });

    PressKey(engine::KeyCode::K);
    ASSERT_TRUE(RunUntil([&] { return IsUnlocked("a2"); }, 10));
    ASSERT_TRUE(killedAtUnlock);

    ASSERT_TRUE(PlayerPrefs::Open(*killedAtUnlock));
    const bool unlockSaved = PlayerPrefs::HasKey("FEATURE_UNLOCKED_a2");
    // Either outcome passes as long as the two agree: unlock saved and one more counted, or
    // neither.
    EXPECT_EQ(PlayerPrefs::GetInt("check_point_count"), countBefore + (unlockSaved ? 1 : 0))
        << "killed at the unlock, the room is " << (unlockSaved ? "unlocked" : "locked");
    // Back to the live store, where the finished reach must have saved both values.
    ASSERT_TRUE(PlayerPrefs::Open(store));
    EXPECT_EQ(PlayerPrefs::GetInt("FEATURE_UNLOCKED_a2"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("check_point_count"), countBefore + 1);
}

}  // namespace
