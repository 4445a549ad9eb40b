/*
 * Ties a route to its room by path and finds the values in it that the pilot cannot play. The two
 * path functions work on the same suffix, so a route and its room prefab differ only by that
 * ending. Problems gathers its findings in a list instead of stopping at the first, and hands each
 * waypoint to CheckWaypoint with its index as the field prefix. RegisterType registers the enums
 * and the waypoint struct before the asset whose fields use them.
 */
#include "game/autopilot/AutopilotRoute.h"

#include <fmt/format.h>

#include "engine/resources/TypeRegistry.h"
#include "game/data/RoomData.h"

namespace {

constexpr const char* kRouteSuffix = ".route";

// Seconds and Screen are the conditions left out: they watch the clock or a screen, so an empty
// object is fine for them.
bool NeedsObject(AutopilotCondition until) {
    return until == AutopilotCondition::Arrives || until == AutopilotCondition::Rests ||
           until == AutopilotCondition::Moves || until == AutopilotCondition::Shows ||
           until == AutopilotCondition::Hides || until == AutopilotCondition::Spawns ||
           until == AutopilotCondition::Leaves;
}

void CheckWaypoint(const AutopilotWaypoint& waypoint, const std::string& at,
                   std::vector<engine::FieldProblem>& problems) {
    // The comparison is negated so that NaN is reported too: NaN > 0 is false, while a plain
    // `within <= 0` would let it pass.
    if (!(waypoint.within > 0.f)) problems.push_back({at + "/within", "must be more than 0 metres"});
    if (!(waypoint.speed > 0.f && waypoint.speed <= 1.f))
        problems.push_back({at + "/speed", "must be more than 0 and at most 1 (a stick's deflection)"});
    if (!(waypoint.timeout > 0.f)) problems.push_back({at + "/timeout", "must be more than 0 seconds"});
    if (waypoint.step == AutopilotStep::Tap && waypoint.path.empty())
        problems.push_back({at + "/path", "a Tap needs the UI path to tap, like \"MapGUI/Panel/Button1\""});
    // The checks below concern waits alone, so a Move with no object or with 0 seconds is
    // accepted.
    if (waypoint.step != AutopilotStep::Wait) return;
    if (waypoint.until == AutopilotCondition::Seconds && !(waypoint.seconds > 0.f))
        problems.push_back({at + "/seconds", "a Seconds wait needs more than 0 seconds"});
    if (NeedsObject(waypoint.until) && waypoint.object.empty())
        problems.push_back({at + "/object", "this wait watches an object: name it by its path in the room"});
    if (waypoint.until == AutopilotCondition::Screen && waypoint.screen.empty())
        problems.push_back({at + "/screen", "a Screen wait needs the screen's class name, like \"MapGUI\""});
}

}  // namespace

std::string AutopilotRoute::PathOf(const std::string& worldName, const std::string& roomID) {
    return "Rooms/" + worldName + "/" + roomID + kRouteSuffix;
}

std::string AutopilotRoute::RoomPrefabOf(const std::string& routePath) {
    const std::string suffix = kRouteSuffix;
    // The size test refuses a bare ".route", which would leave no room name.
    // "Rooms/World1/Room1.route" has 24 characters, loses the last 6 and gives
    // "Rooms/World1/Room1".
    if (routePath.size() <= suffix.size() || !routePath.ends_with(suffix)) return {};
    return routePath.substr(0, routePath.size() - suffix.size());
}

std::vector<engine::FieldProblem> AutopilotRoute::Problems() const {
    std::vector<engine::FieldProblem> problems;
    if (!room)
        problems.push_back(
            {"room",
             "names no room that exists: give the room's data asset, like \"Datas/Rooms/World1/Room1\""});
    if (waypoints.empty()) problems.push_back({"waypoints", "is empty: the pilot would stand still"});
    for (size_t i = 0; i < waypoints.size(); ++i)
        CheckWaypoint(waypoints[i], fmt::format("waypoints/{}", i), problems);
    return problems;
}

void AutopilotRoute::RegisterType() {
    RegisterAutopilotStep();
    RegisterAutopilotCondition();
    AutopilotWaypoint::RegisterType();
    engine::TypeRegistry::Asset<AutopilotRoute>("AutopilotRoute")
        .Field("room", &AutopilotRoute::room)
        .Field("waypoints", &AutopilotRoute::waypoints);
}
