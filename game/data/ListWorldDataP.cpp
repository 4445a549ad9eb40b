/*
 * Treats the rooms of all worlds as one sequence and turns room IDs and flat indexes into rooms,
 * worlds and counts. The lookups walk the catalogue on each call, so the authored order of worlds
 * and of their rooms decides the answers. Progress is found by searching backwards for an unlocked
 * room, and the playing world and the last unlocked index are derived from that room.
 */
#include "game/data/ListWorldDataP.h"

#include <fmt/format.h>

#include <map>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/RegisterList.h"

std::string ListWorldDataP::SelectedWorldID() const {
    return engine::PlayerPrefs::GetString(SelectedWorldKey, "");
}

void ListWorldDataP::SetSelectedWorldID(const std::string& id) {
    engine::PlayerPrefs::SetString(SelectedWorldKey, id);
}

bool ListWorldDataP::IsSelectedWorld() const {
    return !SelectedWorldID().empty();
}

std::shared_ptr<RoomData> ListWorldDataP::FirstLand() const {
    // Flat index 0: the first world's first room, past any world authored without rooms.
    for (const auto& world : Datas)
        if (!world->Datas.empty()) return world->Datas.front();
    return nullptr;
}

std::shared_ptr<WorldDataP> ListWorldDataP::FindWorld(const std::string& roomID) const {
    for (const auto& world : Datas)
        if (world->Has(roomID)) return world;
    return Datas.empty() ? nullptr : Datas.front();
}

std::shared_ptr<RoomData> ListWorldDataP::GetLastUnlockedRoom() const {
    // Searches from the last world to the first and stops at the first hit, so locked rooms in
    // between do not matter: with only flat rooms 0 and 5 unlocked, room 5 is returned.
    for (auto world = Datas.rbegin(); world != Datas.rend(); ++world)
        if (auto room = (*world)->GetLastUnlockedStage()) return room;
    return FirstLand();
}

std::shared_ptr<WorldDataP> ListWorldDataP::PlayingWorld() const {
    const auto room = GetLastUnlockedRoom();
    // Without any room, the empty ID leads FindWorld to its fallback: the first world, or null for
    // an empty catalogue.
    return room ? FindWorld(room->ID) : FindWorld("");
}

int ListWorldDataP::GetIndex(const std::string& stageID) const {
    int index = 0;
    for (const auto& world : Datas) {
        for (const auto& room : world->Datas) {
            if (room->HasSameID(stageID)) return index;
            ++index;
        }
    }
    // This is also the first room's index, so the result alone does not tell an unknown ID from
    // that room.
    return 0;
}

int ListWorldDataP::GetLastUnlockedStageIndex() const {
    const auto room = GetLastUnlockedRoom();
    return room ? GetIndex(room->ID) : 0;
}

std::shared_ptr<RoomData> ListWorldDataP::GetStage(int stageIndex) const {
    if (stageIndex >= 0) {
        int index = stageIndex;
        // Takes each world's room count off the index until it falls inside a world. With worlds
        // of 3 and 4 rooms, index 5 passes the first world, becomes 2 and picks the third room of
        // the second.
        for (const auto& world : Datas) {
            const int count = static_cast<int>(world->Datas.size());
            if (index < count) return world->Datas[static_cast<size_t>(index)];
            index -= count;
        }
    }
    return FirstLand();
}

int ListWorldDataP::GetTotalStage() const {
    int total = 0;
    for (const auto& world : Datas)
        total += static_cast<int>(world->Datas.size());
    return total;
}

std::vector<std::shared_ptr<RoomData>> ListWorldDataP::AllRooms() const {
    std::vector<std::shared_ptr<RoomData>> rooms;
    for (const auto& world : Datas)
        rooms.insert(rooms.end(), world->Datas.begin(), world->Datas.end());
    return rooms;
}

void ListWorldDataP::OnLoaded() {
    // Runs first because the loop below dereferences every world.
    ListBaseData::OnLoaded();
    if (Datas.empty())
        ReportProblem("Datas", "the world catalogue has no world; list the worlds in play order");
    std::map<std::string, std::string> worldOfRoom;
    for (std::size_t w = 0; w < Datas.size(); ++w) {
        for (const std::shared_ptr<RoomData>& room : Datas[w]->Datas) {
            if (!room) continue;
            // When the ID is already in the map, emplace keeps the earlier entry: first is false
            // and held points to the world that listed the room before, which can be this same
            // world.
            const auto [held, first] = worldOfRoom.emplace(room->ID, Datas[w]->ID);
            if (first) continue;
            ReportProblem(fmt::format("Datas/{}", w),
                          fmt::format("world '{}' holds a room with ID '{}', as world '{}' does; give every "
                                      "room its own ID (progress is saved under it)",
                                      Datas[w]->ID, room->ID, held->second));
        }
    }
}

void ListWorldDataP::RegisterType() {
    RegisterList<ListWorldDataP>("ListWorldDataP");
}
