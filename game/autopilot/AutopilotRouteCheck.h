#pragma once

// The content validator's checks of the autopilot's routes, beyond what the loader checks of any asset: each
// route file ("Rooms/<World>/<room ID>.route") holds an AutopilotRoute that sits beside its room's prefab and
// names that room, its waypoints name objects the room has and screens that exist, and the pilot can play
// its values (AutopilotRoute::Problems). Every problem is logged as an error with the file and the field.
class AutopilotRouteCheck {
  public:
    // The number of problems found under Resources::Root().
    static int Run();
};
