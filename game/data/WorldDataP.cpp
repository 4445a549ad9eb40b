#include "game/data/WorldDataP.h"

std::shared_ptr<RoomData> WorldDataP::GetLastUnlockedStage() const {
    for (auto room = Datas.rbegin(); room != Datas.rend(); ++room)
        if ((*room)->IsUnlocked()) return *room;
    return nullptr;
}
