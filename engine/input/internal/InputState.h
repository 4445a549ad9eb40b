#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Engine;

// The input of the current frame, shared by Input (reads) and InputSystem (writes). Not for game code.
struct InputState {
    struct Button {
        bool held = false;
        bool down = false;  // went down this frame
        bool up = false;    // went up this frame
    };
    struct Event {
        enum class Kind {
            Key,
            MouseButton,
            MousePosition,
            Scroll,
            TouchBegin,
            TouchMove,
            TouchEnd,
            TouchCancel,
            ReleaseAll
        };
        Kind kind;
        int code = 0;  // key, mouse button or finger id
        bool pressed = false;
        Vector2 position{0.f, 0.f};
    };
    static constexpr int kMouseButtonCount = 3;

    std::array<Button, kKeyCodeCount> keys{};
    std::array<Button, kMouseButtonCount> mouse{};
    Vector2 mousePosition{0.f, 0.f};
    Vector2 scrollDelta{0.f, 0.f};
    std::vector<Touch> touches;
    float horizontal = 0.f;  // smoothed axes
    float vertical = 0.f;
    bool mouseActsAsTouch = false;
    std::vector<Event> pending;  // injected, applied at the next platform events
    Engine* installedIn = nullptr;

    // The one state; back to a clean one at engine shutdown.
    static InputState& Current();
};

}  // namespace engine
