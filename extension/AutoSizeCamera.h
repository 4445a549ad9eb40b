#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "extension/CameraExtension.h"

namespace VornExtension {

// Keeps a camera's framing on screens shaped differently from the reference resolution: the camera's
// orthographic size and field of view grow with the screen's ratio over the reference one.
class AutoSizeCamera : public engine::Component {
  public:
    const char* TypeName() const override { return "AutoSizeCamera"; }

    // Records the camera's authored sizes, then scales both for a screen of `screenSize` pixels.
    void Fit(float& orthographicSize, float& fieldOfView, const engine::Vector2& screenSize);

    engine::Vector2 defaultScreen{1920.f, 1080.f};
    AutoSizeMatchType matchType = AutoSizeMatchType::Width;
    float defaultOrthoSize = 0.f;
    float defaultFieldOfView = 0.f;
};

}  // namespace VornExtension
