#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Sets its canvas's scale: a constant factor, or one that fits a reference resolution to the screen,
// matching its width (0), its height (1) or a blend of the two on a logarithmic scale.
class CanvasScaler final : public Component {
  public:
    static void RegisterType();

    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    const char* TypeName() const override { return "CanvasScaler"; }

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize: pixels per canvas unit.
    float scaleFactor = 1.f;
    // ScaleWithScreenSize: the layout's design size in canvas units, and how much the height (rather than
    // the width) decides the scale, 0..1.
    Vector2 referenceResolution{800.f, 600.f};
    float matchWidthOrHeight = 0.f;

    // Pixels per canvas unit for a screen of this size.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
