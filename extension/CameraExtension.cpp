#include "extension/CameraExtension.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/core/Log.h"

namespace VornExtension {

namespace {

// False, with the problem reported, for a screen side of no length.
bool TryRatio(AutoSizeMatchType match, const engine::Vector2& screen, const char* which, float& ratio) {
    const bool width = match == AutoSizeMatchType::Width;
    ratio = width ? screen.x / screen.y : screen.y / screen.x;
    if (screen.x > 0.f && screen.y > 0.f && std::isfinite(ratio)) return true;
    engine::Log::Error(
        fmt::format("CameraExtension: the {} screen size {} x {} has no area; camera sizes are "
                    "left unscaled (give both sides a positive number of pixels)",
                    which, screen.x, screen.y));
    ratio = 1.f;
    return false;
}

}  // namespace

engine::Vector2 CameraExtension::GetSize(float orthographicSize, float aspect) {
    return {2.f * orthographicSize * aspect, 2.f * orthographicSize};
}

float CameraExtension::GetCurrentRatio(AutoSizeMatchType match, const engine::Vector2& screenSize) {
    float ratio = 1.f;
    TryRatio(match, screenSize, "current", ratio);
    return ratio;
}

float CameraExtension::GetDefaultRatio(AutoSizeMatchType match, const engine::Vector2& defaultScreen) {
    float ratio = 1.f;
    TryRatio(match, defaultScreen, "reference", ratio);
    return ratio;
}

float CameraExtension::GetSizeRatioByScreen(AutoSizeMatchType match, const engine::Vector2& defaultScreen,
                                            const engine::Vector2& screenSize) {
    float current = 1.f;
    float reference = 1.f;
    const bool currentKnown = TryRatio(match, screenSize, "current", current);
    const bool referenceKnown = TryRatio(match, defaultScreen, "reference", reference);
    return currentKnown && referenceKnown ? current / reference : 1.f;
}

}  // namespace VornExtension
