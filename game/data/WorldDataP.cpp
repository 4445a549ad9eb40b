/*
 * Finds the furthest unlocked room of one world and registers the world as a room catalogue.
 */
#include "game/data/WorldDataP.h"

#include "game/data/RegisterList.h"

std::shared_ptr<RoomData> WorldDataP::GetLastUnlockedStage() const {
    // Searches from the end, so an earlier room that is still locked does not stop it.
    for (auto room = Datas.rbegin(); room != Datas.rend(); ++room)
        if ((*room)->IsUnlocked()) return *room;
    return nullptr;
}

void WorldDataP::RegisterType() {
    RegisterList<WorldDataP>("WorldDataP");
}
