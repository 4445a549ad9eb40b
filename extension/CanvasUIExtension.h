#pragma once
#include "engine/core/Math.h"

namespace VornExtension {

// Layout math of UI rectangles.
class CanvasUIExtension {
  public:
    // The part of a UI rectangle its pivot math needs: local position, size and pivot (0..1 per axis).
    struct Rect {
        engine::Vector3 localPosition{0.f};
        engine::Vector2 size{0.f};
        engine::Vector2 pivot{0.5f, 0.5f};
    };

    // Moves the pivot without moving the rectangle on screen; nothing for a missing rectangle.
    static void SetPivot(Rect* rect, const engine::Vector2& pivot);
    // A viewport point (0..1 from the bottom left) as an anchored position on a canvas of `canvasSize`,
    // measured from the canvas centre.
    static engine::Vector2 ConvertToCanvasAnchorPos(const engine::Vector3& viewportPoint,
                                                    const engine::Vector2& canvasSize);
};

}  // namespace VornExtension
