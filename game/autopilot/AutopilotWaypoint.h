#pragma once
#include <string>

#include "engine/core/Math.h"

// What the pilot does at a waypoint.
enum class AutopilotStep {
    Move,    // walks to `to`, steering the stick toward it
    Jump,    // presses Jump and steers toward `to` until it lands
    Climb,   // walks into a ladder or a ledge toward `to` until it stands there
    Action,  // walks toward `object` (+ `to`) until its action begins, then stands while it plays out;
             // without `object`, stands while the action in reach plays out (given a moment to begin)
    Wait,    // stands still until `until` holds
    Tap,     // taps the UI element at `path`
};

// What a Wait waits for.
enum class AutopilotCondition {
    Seconds,  // `seconds` of game time
    Arrives,  // `object` comes within `within` of `to`
    Rests,    // `object` has stood still for a few frames of running game time
    Moves,    // `object` starts moving
    Shows,    // `object` becomes active
    Hides,    // `object` becomes inactive
    Screen,   // the screen named `screen` is open
    Spawns,   // `object` gets a new child after the wait began (a bot's muzzle puffs as it shoots)
    Leaves,   // `object` is farther than `within` from `to` (a guard walked off, a bot ran away)
};

void RegisterAutopilotStep();
void RegisterAutopilotCondition();

// One waypoint of an autopilot route. Points are in the room's own axes (the room prefab's local space), so
// a room moved in its world scene keeps its route; with `object` set, a Move or Jump point is an offset
// from that object's position instead, so a moving platform can be followed.
struct AutopilotWaypoint {
    static void RegisterType();

    AutopilotStep step = AutopilotStep::Move;
    engine::Vector3 to{0.f, 0.f, 0.f};
    // An object of the room by its path under the room's root ("Rams/Ram1").
    std::string object;
    // Metres: how close counts as there (horizontally for moves and climbs).
    float within = 0.35f;
    // Stick deflection of a move or jump, 0 to 1.
    float speed = 1.f;
    AutopilotCondition until = AutopilotCondition::Seconds;
    // Game seconds of a Seconds wait.
    float seconds = 0.f;
    // A screen's class name for a Screen wait ("MapGUI").
    std::string screen;
    // A UI path for a Tap ("MapGUI/Panel/Button1").
    std::string path;
    // Game seconds the waypoint may take before the pilot gives up on the room.
    float timeout = 20.f;
    // What the waypoint is for, for whoever reads the route.
    std::string note;
};
