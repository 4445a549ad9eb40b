/*
 * Works out a sprite's size in the world and registers the renderer's fields.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

// A 200×100 picture at 100 pixels per unit measures 2×1. The floor keeps a zero or negative
// pixelsPerUnit from dividing by zero or flipping the size.
Vector2 SpriteRenderer::Size() const {
    if (!sprite) return {0.f, 0.f};
    return sprite->NativeSize() / std::max(sprite->pixelsPerUnit, 1e-3f);
}

void SpriteRenderer::RegisterType() {
    TypeRegistry::Component<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace engine
