#pragma once
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace VornExtension {

// Which screen side a camera keeps when the screen's shape differs from the one the scene was made for.
enum class AutoSizeMatchType { Width = 0, Height = 1 };

void RegisterAutoSizeMatchType();

// Camera sizing against screen shapes. Screen sizes are in pixels (width, height).
class CameraExtension {
  public:
    // World size an orthographic camera sees: (2 × size × aspect, 2 × size).
    static engine::Vector2 GetSize(const engine::Camera& camera);
    // Of the current screen: width / height for Width, height / width for Height.
    static float GetCurrentRatio(AutoSizeMatchType match);
    // The same of a reference resolution. A side of no length is bad content: it is reported and the
    // ratio reads as 1.
    static float GetDefaultRatio(AutoSizeMatchType match, const engine::Vector2& defaultScreen);
    // How much larger the current screen's ratio is than the reference resolution's; 1 (no scaling) when
    // the reference has no area.
    static float GetSizeRatioByScreen(AutoSizeMatchType match, const engine::Vector2& defaultScreen);
};

}  // namespace VornExtension
