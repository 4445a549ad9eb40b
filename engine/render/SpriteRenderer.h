#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

// A sprite standing in the world (an item icon over a monster): a quad in the object's XY plane, sized by
// the sprite's pixels per unit, placed by its pivot, tinted by `color`, seen from both sides. Unlit.
class SpriteRenderer : public Renderer {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SpriteRenderer"; }
    RendererKind Kind() const override { return RendererKind::Sprite; }

    std::shared_ptr<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;

    // World units (before the object's scale); zero without a sprite.
    Vector2 Size() const;
};

}  // namespace engine
