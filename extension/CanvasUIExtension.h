#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Graphic;
class Image;
class RectTransform;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace VornExtension {

// Small edits of UI elements and sprites, and placing UI over points of the world.
class CanvasUIExtension {
  public:
    // Shows `sprite` at its own size in pixels.
    static void SetSprite(engine::Image& image, std::shared_ptr<engine::Sprite> sprite);
    // Replaces only the colour's alpha.
    static void SetAlpha(engine::Graphic& graphic, float alpha);
    static void SetAlpha(engine::SpriteRenderer& renderer, float alpha);
    // Moves the pivot without moving the rectangle on screen; nothing for a missing rectangle.
    static void SetPivot(engine::RectTransform* rect, const engine::Vector2& pivot);
    // The anchored position, measured from the centre of the canvas `canvasRect`, of the point the camera
    // shows `worldPosition` at.
    static engine::Vector2 ConvertToCanvasAnchorPos(const engine::Vector3& worldPosition,
                                                    const engine::Camera& camera,
                                                    const engine::RectTransform& canvasRect);
};

}  // namespace VornExtension
