#pragma once
#include "engine/core/Math.h"

namespace engine {

class Camera;

// Lets a component on a graphic's object (or above it) decide where the graphic can be hit: a touch at a
// point where any filter says false passes through to what lies beneath.
class ICanvasRaycastFilter {
  public:
    virtual ~ICanvasRaycastFilter() = default;
    // `eventCamera` is null for overlay canvases.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;
};

}  // namespace engine
