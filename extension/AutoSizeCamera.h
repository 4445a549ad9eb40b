#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "extension/CameraExtension.h"

namespace VornExtension {

// Keeps a camera's framing on screens shaped differently from the reference resolution: when created it
// records the camera's orthographic size and field of view and scales both by the screen's ratio over the
// reference one.
class AutoSizeCamera : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "AutoSizeCamera"; }

    void Awake() override;

    engine::Ref<engine::Camera> mainCamera;
    engine::Vector2 defaultScreen{1920.f, 1080.f};
    AutoSizeMatchType matchType = AutoSizeMatchType::Width;
    float defaultOrthoSize = 0.f;
    float defaultFieldOfView = 0.f;
};

}  // namespace VornExtension
