/*
 * Answers which checkpoint of the loaded world is current, next or last, working from the order of
 * the rooms list and the unlocked flags of their RoomData. It keeps no progress of its own, so an
 * unlock made by a CheckPoint shows in the next lookup. Start passes this object to
 * GameplayManagerP::InitMap, which calls back into GetCurrentRoom to place the player, so the list
 * must be filled before then. Empty entries are skipped throughout.
 */
#include "game/flow/CheckPointManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"
#include "game/data/RoomData.h"
#include "game/flow/CheckPoint.h"
#include "game/flow/GameplayManagerP.h"

CheckPoint* CheckPointManager::First() const {
    for (const auto& room : rooms)
        if (room) return room.Get();
    return nullptr;
}

CheckPoint* CheckPointManager::GetCurrentRoom() const {
    // Searched from the back, so gaps don't matter: with rooms A, B, C and only A and C unlocked,
    // the result is C.
    for (auto it = rooms.rbegin(); it != rooms.rend(); ++it)
        if (*it && (*it)->Data && (*it)->Data->IsUnlocked()) return it->Get();
    return First();
}

CheckPoint* CheckPointManager::GetRoom(const RoomData& data) const {
    return FindRoom(data.ID);
}

CheckPoint* CheckPointManager::FindRoom(const std::string& landID) const {
    // If two checkpoints share a room, the earlier one in the list is returned.
    for (const auto& room : rooms)
        if (room && room->IsMine(landID)) return room.Get();
    return First();
}

CheckPoint* CheckPointManager::GetLastRoom() const {
    for (auto it = rooms.rbegin(); it != rooms.rend(); ++it)
        if (*it) return it->Get();
    return nullptr;
}

CheckPoint* CheckPointManager::GetNextRoom() const {
    const auto unlocked = [](const engine::Ref<CheckPoint>& room) {
        return room && room->Data && room->Data->IsUnlocked();
    };
    // The index runs from the last entry down to 1, so rooms[i - 1] always exists and a list of
    // one goes straight to the fallback. With A and B unlocked and C and D locked, D fails because
    // C is locked, and C is returned.
    for (size_t i = rooms.size(); i-- > 1;)
        if (rooms[i] && !unlocked(rooms[i]) && unlocked(rooms[i - 1])) return rooms[i].Get();
    return First();
}

bool CheckPointManager::IsLastRoom(const RoomData& data) const {
    const CheckPoint* last = GetLastRoom();
    return last && last->IsMine(data);
}

std::vector<std::shared_ptr<RoomData>> CheckPointManager::GetAllRoomData() const {
    std::vector<std::shared_ptr<RoomData>> datas;
    // A checkpoint without Data still adds its null pointer, so callers must expect nulls in the
    // result.
    for (const auto& room : rooms)
        if (room) datas.push_back(room->Data);
    return datas;
}

EventParameter CheckPointManager::CurrentRoomParameter() const {
    const CheckPoint* room = GetCurrentRoom();
    return {"room_id", room ? room->RoomID() : std::string()};
}

void CheckPointManager::Start() {
    // First is also null when the list holds nothing but empty references, so that case is
    // reported too.
    if (!First())
        engine::Log::Error(
            fmt::format("CheckPointManager '{}': rooms is empty, so the player has no start "
                        "point in this world; list the world's checkpoints in play order",
                        gameObject().Path()));
    if (GameplayManagerP* gameplay = GameplayManagerP::Ins()) {
        gameplay->InitMap(*this);
    } else {
        engine::Log::Error(
            fmt::format("CheckPointManager '{}': there is no GameplayManagerP, so nobody places "
                        "the player; the first scene must hold one",
                        gameObject().Path()));
    }
}

void CheckPointManager::RegisterType() {
    engine::TypeRegistry::Component<CheckPointManager>("CheckPointManager")
        .Field("rooms", &CheckPointManager::rooms);
}
