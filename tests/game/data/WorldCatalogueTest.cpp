/*
 * Checks how the world catalogue turns worlds and their rooms into one flat sequence and finds the
 * player's place in it. Unlocks go through the rooms and land in PlayerPrefs; the catalogue's
 * queries then derive the last room, its world and its index from them. The remaining tests cover
 * the fallbacks for unknown input, a catalogue without worlds and the stored world selection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/ListWorldDataP.h"
#include "tests/game/data/GameDataFixture.h"

namespace {

// Worlds A (rooms a1, a2) and B (rooms b1, b2).
class WorldCatalogueTest : public GameDataFixture {
  protected:
    std::shared_ptr<ListWorldDataP> worlds = Load<ListWorldDataP>("Datas/_List/Worlds");

    // Turns null into "none", so a failed lookup shows up as a text mismatch instead of a crash.
    std::string RoomId(const std::shared_ptr<RoomData>& room) const { return room ? room->ID : "none"; }
    std::string WorldId(const std::shared_ptr<WorldDataP>& world) const { return world ? world->ID : "none"; }
    // An ID that matches no room is ignored without an error, so a typo in a case shows only in
    // its results.
    void Unlock(const std::vector<std::string>& ids) {
        for (const auto& room : worlds->AllRooms())
            for (const auto& id : ids)
                if (room->ID == id) room->Unlock();
    }
};

TEST_F(WorldCatalogueTest, TheLastUnlockedRoomCountsByAuthoredOrder) {
    struct Case {
        std::vector<std::string> unlocked;
        std::string lastRoom;
        std::string playingWorld;
        int lastIndex;
    };
    const Case cases[] = {
        {{}, "a1", "A", 0},
        {{"a2"}, "a2", "A", 1},
        {{"b1", "a1"}, "b1", "B", 2},  // reached b1 first: still the latest in the flat order
        {{"a1", "a2", "b1", "b2"}, "b2", "B", 3},
    };
    for (const Case& c : cases) {
        // Unlocks persist in the store, so without this each case would inherit the rooms of the
        // one before.
        engine::PlayerPrefs::DeleteAll();
        Unlock(c.unlocked);
        EXPECT_EQ(RoomId(worlds->GetLastUnlockedRoom()), c.lastRoom) << c.lastRoom;
        EXPECT_EQ(WorldId(worlds->PlayingWorld()), c.playingWorld) << c.lastRoom;
        EXPECT_EQ(worlds->GetLastUnlockedStageIndex(), c.lastIndex) << c.lastRoom;
    }
    // Relies on the last case, which left all four rooms unlocked; world A still answers with its
    // own last room.
    EXPECT_EQ(RoomId(worlds->Datas[0]->GetLastUnlockedStage()), "a2");
    engine::PlayerPrefs::DeleteAll();
    // A single world has no fallback: with nothing unlocked it gives null, where the catalogue
    // gives a1.
    EXPECT_EQ(worlds->Datas[1]->GetLastUnlockedStage(), nullptr);
}

TEST_F(WorldCatalogueTest, FlatIndexQueriesFallBackToTheFirstRoom) {
    EXPECT_EQ(worlds->GetTotalStage(), 4);
    std::vector<std::string> all;
    for (const auto& room : worlds->AllRooms())
        all.push_back(room->ID);
    EXPECT_EQ(all, (std::vector<std::string>{"a1", "a2", "b1", "b2"}));

    // The flat index runs on across worlds, so b1 is 2 after world A's two rooms. Both 4, one past
    // the end, and -1 give the first room.
    const std::pair<int, std::string> stages[] = {{0, "a1"}, {2, "b1"}, {3, "b2"}, {4, "a1"}, {-1, "a1"}};
    for (const auto& [index, id] : stages)
        EXPECT_EQ(RoomId(worlds->GetStage(index)), id) << "index " << index;

    EXPECT_EQ(worlds->GetIndex("b2"), 3);
    // An unknown ID gives 0, the same answer as for a1, so the index alone cannot tell the two
    // apart.
    EXPECT_EQ(worlds->GetIndex("nowhere"), 0);
    EXPECT_EQ(WorldId(worlds->FindWorld("b2")), "B");
    EXPECT_EQ(WorldId(worlds->FindWorld("nowhere")), "A");
    EXPECT_EQ(RoomId(worlds->FirstLand()), "a1");
    EXPECT_EQ(worlds->GetStage(3)->ResourcePath(), "Rooms/b2");
    EXPECT_TRUE(worlds->GetStage(3)->IsLastRoom);
    EXPECT_EQ(worlds->Datas[1]->Name, "WorldB");
}

TEST_F(WorldCatalogueTest, AnEmptyCatalogueAnswersNone) {
    ListWorldDataP none;
    EXPECT_EQ(none.FirstLand(), nullptr);
    EXPECT_EQ(none.GetLastUnlockedRoom(), nullptr);
    EXPECT_EQ(none.PlayingWorld(), nullptr);
    EXPECT_EQ(none.GetStage(0), nullptr);
    // The index is 0 even without rooms, so a caller must still check the room from GetStage for
    // null.
    EXPECT_EQ(none.GetLastUnlockedStageIndex(), 0);
}

TEST_F(WorldCatalogueTest, TheSelectedWorldIsStored) {
    EXPECT_FALSE(worlds->IsSelectedWorld());
    worlds->SetSelectedWorldID("B");
    EXPECT_EQ(engine::PlayerPrefs::GetString("selected_world_id"), "B");
    EXPECT_TRUE(worlds->IsSelectedWorld());
}

}  // namespace
