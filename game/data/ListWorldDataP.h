#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/data/ListBaseData.h"
#include "game/data/RoomData.h"
#include "game/data/WorldDataP.h"

// The world catalogue, worlds in play order. The flat room index numbers the rooms of all worlds from 0,
// world after world; "stage" means a room. Lookups never fail: what no world holds maps to the first room
// of the first world (null only when the catalogue has no room at all).
class ListWorldDataP : public ListBaseData<WorldDataP> {
  public:
    static void RegisterType();

    static constexpr const char* SelectedWorldKey = "selected_world_id";

    // Stored under "selected_world_id"; empty when none is selected.
    std::string SelectedWorldID() const;
    void SetSelectedWorldID(const std::string& id);
    bool IsSelectedWorld() const;

    // The first room of the first world (the room at flat index 0).
    std::shared_ptr<RoomData> FirstLand() const;
    // The first world holding a room with this ID; the first world when none does.
    std::shared_ptr<WorldDataP> FindWorld(const std::string& roomID) const;
    // The unlocked room that stands latest in the flat order; the first room when none is unlocked.
    std::shared_ptr<RoomData> GetLastUnlockedRoom() const;
    // The world that holds the last unlocked room: the one loaded at start-up.
    std::shared_ptr<WorldDataP> PlayingWorld() const;
    // The flat index of the room with this ID; 0 when no world has it.
    int GetIndex(const std::string& stageID) const;
    int GetLastUnlockedStageIndex() const;
    // The room at this flat index; the first room for an index outside the rooms.
    std::shared_ptr<RoomData> GetStage(int stageIndex) const;
    // The number of rooms over all worlds.
    int GetTotalStage() const;
    // Every room over all worlds, in flat order.
    std::vector<std::shared_ptr<RoomData>> AllRooms() const;

    // Besides leaving out empty entries, reports a catalogue the game cannot start from: no world, or a
    // room ID held twice (progress is saved under room IDs, and rooms are found by them).
    void OnLoaded() override;
};
