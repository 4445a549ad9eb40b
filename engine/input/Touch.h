#pragma once
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as seen in this frame. Positions are screen pixels, origin at the bottom left.
struct Touch {
    int fingerId = 0;  // stays the same from Began to Ended
    Vector2 position{0.f, 0.f};
    Vector2 deltaPosition{0.f, 0.f};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
