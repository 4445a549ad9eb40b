#pragma once
#include <memory>

#include "game/data/ListBaseData.h"
#include "game/data/RoomData.h"

// One world: a scene (named by Name) holding its rooms, in play order.
class WorldDataP : public ListBaseData<RoomData> {
  public:
    static void RegisterType();

    // The unlocked room that stands latest in the world; null when none is unlocked.
    std::shared_ptr<RoomData> GetLastUnlockedStage() const;
};
