/*
 * Walks every listed resource, picks out the routes by their suffix and logs what is wrong with
 * each one. CheckRoute loads a route and sets it against the rest of the content: the prefab
 * beside it, the objects below that prefab's root and the screens under "GUI/". Checks that need
 * only the route's own values come from AutopilotRoute::Problems. CheckRoute returns nothing,
 * because Run takes its result from how far the log's error count has grown.
 */
#include "game/autopilot/AutopilotRouteCheck.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/ContentReport.h"
#include "engine/resources/Resources.h"
#include "game/autopilot/AutopilotRoute.h"
#include "game/data/RoomData.h"

namespace {

// Resource paths leave out the ".json" of the file on disk, so a route's file ends in
// ".route.json".
std::string FileOf(const std::string& path) {
    return (engine::Resources::Root() / (path + ".json")).lexically_normal().generic_string();
}

// The name after the last '/'.
std::string LastName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ScreenExists(const std::string& name) {
    return !name.empty() && engine::Resources::Exists("GUI/" + name);
}

void CheckRoute(const std::string& path) {
    engine::ContentReport report(FileOf(path));
    const auto error = [&report](const std::string& jsonPath, const std::string& message) {
        report.Error(jsonPath, message);
    };
    // The loader has named whatever kept the file from loading.
    const std::shared_ptr<AutopilotRoute> route = engine::Resources::LoadAsset<AutopilotRoute>(path);
    if (!route) return;

    const std::string prefab = AutopilotRoute::RoomPrefabOf(path);
    engine::GameObject* room = nullptr;
    // A missing prefab leaves `room` null, which turns off the object lookups below: one error is
    // logged, not another for each waypoint that names an object.
    if (!engine::Resources::Exists(prefab)) {
        error("",
              fmt::format("no room prefab {}.json beside this route: a route sits beside the room it plays, "
                          "as <room ID>.route.json",
                          prefab));
    } else {
        room = engine::Resources::LoadPrefab(prefab);
    }
    // A route without a room is passed over here, since Problems reports it. For the prefab
    // "Rooms/World1/Room1" the ID has to be "Room1".
    if (route->room && route->room->ID != LastName(prefab))
        error("/room",
              fmt::format("names the room {}, but the route sits beside {}; name the route after its room",
                          route->room->ID, prefab));
    // Problems names its fields without a leading slash, so "waypoints/3/object" becomes
    // "/waypoints/3/object" to match the other paths reported here.
    for (const engine::FieldProblem& problem : route->Problems())
        error("/" + problem.field, problem.message);

    for (size_t i = 0; i < route->waypoints.size(); ++i) {
        const AutopilotWaypoint& waypoint = route->waypoints[i];
        const std::string at = fmt::format("/waypoints/{}", i);
        // Empty names are skipped here and in the checks below, because Problems has already
        // reported them where the step needs one.
        if (room && !waypoint.object.empty() && !room->transform().Find(waypoint.object))
            error(at + "/object",
                  fmt::format("the room {} has no object '{}' (paths start below the room's root, "
                              "like \"Coins/Coin1\")",
                              prefab, waypoint.object));
        if (waypoint.step == AutopilotStep::Wait && waypoint.until == AutopilotCondition::Screen &&
            !waypoint.screen.empty() && !ScreenExists(waypoint.screen))
            error(at + "/screen",
                  fmt::format("there is no screen '{}' (GUI/{}.json)", waypoint.screen, waypoint.screen));
        if (waypoint.step == AutopilotStep::Tap && !waypoint.path.empty()) {
            // Without a slash, find gives npos and substr takes the whole path, so "MapGUI" is
            // looked up as it stands. A path that starts with a slash gives an empty name, which
            // ScreenExists refuses.
            const std::string screen = waypoint.path.substr(0, waypoint.path.find('/'));
            if (!ScreenExists(screen))
                error(
                    at + "/path",
                    fmt::format("starts with '{}', which is no screen (a path starts with the screen's name, "
                                "like \"MapGUI/Panel/CloseButton\")",
                                screen));
        }
    }
}

}  // namespace

int AutopilotRouteCheck::Run() {
    // The difference leaves out errors logged before the walk and takes in those logged while a
    // route or prefab loads.
    const int errorsBefore = engine::Log::ErrorCount();
    for (const std::string& path : engine::Resources::ListAll())
        if (!AutopilotRoute::RoomPrefabOf(path).empty()) CheckRoute(path);
    return engine::Log::ErrorCount() - errorsBefore;
}
