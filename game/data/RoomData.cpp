/*
 * Builds a room's resource path and registers the fields a room adds to a lockable feature.
 */
#include "game/data/RoomData.h"

#include "engine/resources/TypeRegistry.h"

// Uses Name, while saved progress goes by ID, so renaming changes the path and keeps the flags.
std::string RoomData::ResourcePath() const {
    return "Rooms/" + Name;
}

void RoomData::RegisterType() {
    engine::TypeRegistry::Asset<RoomData>("RoomData")
        .Base<LockedFeatureData>()
        .Field("ScenePosition", &RoomData::ScenePosition)
        .Field("SceneEulerAngles", &RoomData::SceneEulerAngles)
        .Field("IsLastRoom", &RoomData::IsLastRoom);
}
