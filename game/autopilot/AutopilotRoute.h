#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldProblem.h"
#include "engine/resources/DataAsset.h"
#include "game/autopilot/AutopilotWaypoint.h"

class RoomData;

// How the autopilot plays one room, from its checkpoint to the next room's: authored beside the room's
// prefab as "Rooms/<World>/<room ID>.route" (AutopilotRoute::PathOf).
class AutopilotRoute : public engine::DataAsset {
  public:
    static void RegisterType();

    // The room the route plays.
    std::shared_ptr<RoomData> room;
    std::vector<AutopilotWaypoint> waypoints;

    // The content path of the route of the room `roomID` of the world scene `worldName`.
    static std::string PathOf(const std::string& worldName, const std::string& roomID);
    // The content path of the room prefab a route at `routePath` belongs beside; empty when `routePath` is
    // not a route's path.
    static std::string RoomPrefabOf(const std::string& routePath);

    // Values the pilot cannot play: a wait without what it waits for, a tap without a path, a length out of
    // range. Fields are named like "waypoints/3/object".
    std::vector<engine::FieldProblem> Problems() const;
};
