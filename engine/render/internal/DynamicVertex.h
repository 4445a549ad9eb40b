#pragma once
// Internal to the renderer: the vertex of geometry built every frame (lines, particles, sprites, text, UI).

namespace engine {

struct DynamicVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
};

}  // namespace engine
