#pragma once
#include "game/data/ListBaseData.h"
#include "game/data/RoomData.h"

// A plain catalogue of rooms.
class ListRoomData : public ListBaseData<RoomData> {
  public:
    static void RegisterType();
};
