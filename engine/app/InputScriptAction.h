#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

// One line of an input script, checked and ready to apply at the start of its frame.
struct InputScriptAction {
    // "move", "look", "jump", "hold", "tap", "key", "key_down", "key_up", "state", "screenshot", "quit"
    std::string name;
    long long frame = 0;       // frame it applies at (from 0)
    int line = 0;              // line of the script it came from (from 1)
    Vector2 vector{0.f, 0.f};  // move: x right, y forward, in the unit disc; look: drag in pixels
    std::string text;          // hold: button id; tap: object path; key*: key name; state, screenshot: file
    KeyCode key = KeyCode::None;  // key, key_down, key_up
    int forFrames = 0;            // hold: frames the button stays held
};

}  // namespace engine
