#pragma once
#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle in screen pixels, origin at the bottom left of the screen (or, for texture
// coordinates, in 0..1 from the bottom left of the texture).
struct ScreenRect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const ScreenRect&) const = default;
};

}  // namespace engine
