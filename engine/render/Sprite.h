#pragma once
#include "engine/render/Texture.h"

namespace engine {

// A picture drawn on its own (an icon, a button image, a sprite in the world): a texture with the size
// it shows at. Every PNG file of the content loads as a sprite, so fields that want a plain Texture take
// it too.
class Sprite : public Texture {
  public:
    static void RegisterType();

    using Texture::Texture;

    // Texture pixels per world unit, for sprites placed in the world.
    float pixelsPerUnit = 100.f;
    // The point the sprite is placed by, in 0..1 of its size from the bottom left.
    Vector2 pivot{0.5f, 0.5f};

    // The size the sprite shows at in a canvas, in pixels.
    Vector2 NativeSize() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
};

}  // namespace engine
