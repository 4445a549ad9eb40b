#pragma once
#include "extension/animation/GraphicAnimConfigs.h"

namespace VornExtension::Animation {

// A fade's end state.
struct GraphicFadeConfig : GraphicAnimConfigs {
    static void RegisterType();

    // The canvas group's alpha in this state, 0..1.
    float Alpha{1.f};
};

}  // namespace VornExtension::Animation
