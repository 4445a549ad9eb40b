/*
 * Registers the waypoint struct and its two enums with the type registry, pairing each member with
 * the name it has in data. AutopilotRoute::RegisterType calls all three functions, enums first,
 * before it registers the asset that holds the waypoints. The names are plain strings, so renaming
 * a member in C++ does not change them.
 */
#include "game/autopilot/AutopilotWaypoint.h"

#include "engine/resources/TypeRegistry.h"

// An enumerator added to AutopilotStep needs a row here as well; without one it compiles but has
// no registered name.
void RegisterAutopilotStep() {
    engine::TypeRegistry::Enum<AutopilotStep>("AutopilotStep", {{"Move", AutopilotStep::Move},
                                                                {"Jump", AutopilotStep::Jump},
                                                                {"Climb", AutopilotStep::Climb},
                                                                {"Action", AutopilotStep::Action},
                                                                {"Wait", AutopilotStep::Wait},
                                                                {"Tap", AutopilotStep::Tap}});
}

// A new condition that watches an object also belongs in NeedsObject in AutopilotRoute.cpp, or a
// wait that names no object goes unreported.
void RegisterAutopilotCondition() {
    engine::TypeRegistry::Enum<AutopilotCondition>("AutopilotCondition",
                                                   {{"Seconds", AutopilotCondition::Seconds},
                                                    {"Arrives", AutopilotCondition::Arrives},
                                                    {"Rests", AutopilotCondition::Rests},
                                                    {"Moves", AutopilotCondition::Moves},
                                                    {"Shows", AutopilotCondition::Shows},
                                                    {"Hides", AutopilotCondition::Hides},
                                                    {"Screen", AutopilotCondition::Screen},
                                                    {"Spawns", AutopilotCondition::Spawns},
                                                    {"Leaves", AutopilotCondition::Leaves}});
}

// No ranges are set here; AutopilotRoute::Problems checks them. The fields of every step are
// registered together, so a Move may carry a `screen` it does not use.
void AutopilotWaypoint::RegisterType() {
    engine::TypeRegistry::Struct<AutopilotWaypoint>("AutopilotWaypoint")
        .Field("step", &AutopilotWaypoint::step)
        .Field("to", &AutopilotWaypoint::to)
        .Field("object", &AutopilotWaypoint::object)
        .Field("within", &AutopilotWaypoint::within)
        .Field("speed", &AutopilotWaypoint::speed)
        .Field("until", &AutopilotWaypoint::until)
        .Field("seconds", &AutopilotWaypoint::seconds)
        .Field("screen", &AutopilotWaypoint::screen)
        .Field("path", &AutopilotWaypoint::path)
        .Field("timeout", &AutopilotWaypoint::timeout)
        .Field("note", &AutopilotWaypoint::note);
}
