#pragma once
#include "engine/core/Math.h"
#include "extension/animation/GraphicAnimConfigs.h"

namespace VornExtension::Animation {

// A move's end state.
struct MoveConfigs : GraphicAnimConfigs {
    static void RegisterType();

    // Anchored position in canvas units.
    engine::Vector2 AnchorPosition{0.f};
};

}  // namespace VornExtension::Animation
