#pragma once
#include "engine/core/Math.h"

namespace engine {

// The tints a selectable lays over its target graphic in each state.
struct ColorBlock {
    static void RegisterType();

    Color normalColor{1.f, 1.f, 1.f, 1.f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Scales every tint (brightens above 1).
    float colorMultiplier = 1.f;
    // Real seconds a change of state fades over (a scale transition's duration too).
    float fadeDuration = 0.1f;
};

}  // namespace engine
