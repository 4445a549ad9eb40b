#pragma once
#include "engine/core/Math.h"

namespace VornExtension {

// Which screen side a camera keeps when the screen's shape differs from the one the scene was made for.
enum class AutoSizeMatchType { Width = 0, Height = 1 };

// Camera sizing against screen shapes. Screen sizes are in pixels (width, height).
class CameraExtension {
  public:
    // World size an orthographic camera sees: (2 × size × aspect, 2 × size).
    static engine::Vector2 GetSize(float orthographicSize, float aspect);
    // width / height for Width, height / width for Height. A screen side of no length is bad input: it is
    // reported and the ratio reads as 1.
    static float GetCurrentRatio(AutoSizeMatchType match, const engine::Vector2& screenSize);
    static float GetDefaultRatio(AutoSizeMatchType match, const engine::Vector2& defaultScreen);
    // How much larger the current screen's ratio is than the reference resolution's; 1 (no scaling) when
    // either screen has no area.
    static float GetSizeRatioByScreen(AutoSizeMatchType match, const engine::Vector2& defaultScreen,
                                      const engine::Vector2& screenSize);
};

}  // namespace VornExtension
