#pragma once
#include "engine/tween/Ease.h"

namespace VornExtension::Animation {

// How a screen animation reaches one of its end states.
struct GraphicAnimConfigs {
    static void RegisterType();

    engine::Ease Ease = engine::kDefaultEase;
    // Seconds of real time.
    float TimeDo = 0.5f;
};

}  // namespace VornExtension::Animation
