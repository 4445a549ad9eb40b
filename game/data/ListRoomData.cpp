/*
 * Registers the room catalogue with just the fields that RegisterList provides.
 */
#include "game/data/ListRoomData.h"

#include "game/data/RegisterList.h"

void ListRoomData::RegisterType() {
    RegisterList<ListRoomData>("ListRoomData");
}
