#include "game/data/RoomData.h"

std::string RoomData::ResourcePath() const {
    return "Rooms/" + Name;
}
