/*
 * Works out how many pixels a canvas unit covers and registers the component's fields by name.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/TypeRegistry.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    // A factor of zero or less counts as 1, so the canvas can't collapse or flip.
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
    // Sizes of zero or less have no usable ratio or logarithm, so the scale falls back to 1.
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screenWidth <= 0.f ||
        screenHeight <= 0.f)
        return 1.f;
    // Blending the logarithms keeps a half match fair: a screen twice as wide and half as tall scales by 1.
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    const float logWidth = std::log2(screenWidth / referenceResolution.x);
    const float logHeight = std::log2(screenHeight / referenceResolution.y);
    // With an 800 x 600 reference, a 1600 x 600 screen has logarithms 1 and 0: match 0 gives 2,
    // match 1 gives 1 and match 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::RegisterType() {
    TypeRegistry::Enum<CanvasScaler::ScaleMode>(
        "UiScaleMode", {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                        {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
    TypeRegistry::Component<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

}  // namespace engine
