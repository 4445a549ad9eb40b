#pragma once
#include "engine/core/Math.h"

namespace engine {

// A corner of a screen-space quad: pixels from the bottom left, texture coordinates 0..1 from the
// texture's bottom left, and a tint multiplied with the texture.
struct UiVertex {
    Vector2 position{0.f};
    Vector2 uv{0.f};
    Color color;
};

}  // namespace engine
