#pragma once
#include "engine/core/Math.h"
#include "extension/animation/GraphicAnimConfigs.h"

namespace VornExtension::Animation {

// A scale's end state.
struct ScaleConfigs : GraphicAnimConfigs {
    static void RegisterType();

    // Local scale.
    engine::Vector3 Scale{1.f};
};

}  // namespace VornExtension::Animation
