#pragma once
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

// A local pose of an item: where it sits in the hand, or how it lies when free.
struct TransformConfigs {
    static void RegisterType();

    engine::Vector3 Position{0.f};
    // Euler degrees.
    engine::Vector3 Angle{0.f};
    engine::Vector3 Scale{1.f};

    // Takes the transform's local position, Euler angles and scale.
    void CopyValue(const engine::Transform& transform);
};
