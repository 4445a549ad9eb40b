#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace engine {

Vector2 SpriteRenderer::Size() const {
    if (!sprite) return {0.f, 0.f};
    return sprite->NativeSize() / std::max(sprite->pixelsPerUnit, 1e-3f);
}

}  // namespace engine
