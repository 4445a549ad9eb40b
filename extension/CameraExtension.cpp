/*
 * Turns screen shapes into plain factors for camera sizes. One helper computes the ratio for both
 * the current and the reference screen, so the two can be divided by each other. The reference
 * comes from content and is checked first; the current screen is not.
 */
#include "extension/CameraExtension.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/TypeRegistry.h"

namespace VornExtension {

namespace {

float Ratio(AutoSizeMatchType match, const engine::Vector2& screen) {
    return match == AutoSizeMatchType::Width ? screen.x / screen.y : screen.y / screen.x;
}

// False, with the problem reported, for a reference screen side of no length.
bool TryDefaultRatio(AutoSizeMatchType match, const engine::Vector2& screen, float& ratio) {
    ratio = Ratio(match, screen);
    // The sides are tested as well as the ratio, because two negative sides would give a
    // normal-looking positive one.
    if (screen.x > 0.f && screen.y > 0.f && std::isfinite(ratio)) return true;
    engine::Log::Error(
        fmt::format("CameraExtension: the reference screen size {} x {} has no area; camera sizes are "
                    "left unscaled (give both sides a positive number of pixels)",
                    screen.x, screen.y));
    // Overwrites the unusable quotient, since GetDefaultRatio ignores the return value and hands
    // this number on.
    ratio = 1.f;
    return false;
}

}  // namespace

engine::Vector2 CameraExtension::GetSize(const engine::Camera& camera) {
    // orthographicSize is half the visible height: size 5 at aspect 2 gives 20 by 10.
    return {2.f * camera.orthographicSize * camera.Aspect(), 2.f * camera.orthographicSize};
}

float CameraExtension::GetCurrentRatio(AutoSizeMatchType match) {
    // The screen always has at least one pixel per side.
    const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()),
                                 static_cast<float>(engine::Screen::Height())};
    return Ratio(match, screen);
}

float CameraExtension::GetDefaultRatio(AutoSizeMatchType match, const engine::Vector2& defaultScreen) {
    float ratio = 1.f;
    TryDefaultRatio(match, defaultScreen, ratio);
    return ratio;
}

float CameraExtension::GetSizeRatioByScreen(AutoSizeMatchType match, const engine::Vector2& defaultScreen) {
    float reference = 1.f;
    // Against 1920 x 1080, a 2400 x 1080 screen gives 2.222 / 1.778 = 1.25 for Width and 0.45 /
    // 0.5625 = 0.8 for Height.
    return TryDefaultRatio(match, defaultScreen, reference) ? GetCurrentRatio(match) / reference : 1.f;
}

void RegisterAutoSizeMatchType() {
    engine::TypeRegistry::Enum<AutoSizeMatchType>(
        "AutoSizeMatchType", {{"Width", AutoSizeMatchType::Width}, {"Height", AutoSizeMatchType::Height}});
}

}  // namespace VornExtension
