#include "engine/input/StickInput.h"

#include <cmath>

namespace engine {

Vector2 StickInput::Clamp(Vector2 input) {
    if (!std::isfinite(input.x) || !std::isfinite(input.y)) return {0.f, 0.f};
    // In double: the squared length of a float near the end of its range does not fit in a float.
    const double length = std::hypot(static_cast<double>(input.x), static_cast<double>(input.y));
    if (length <= 1.0) return input;
    return {static_cast<float>(input.x / length), static_cast<float>(input.y / length)};
}

}  // namespace engine
