#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"

// Authored settings of one cast the player makes (the ground check, the ladder check).
struct CastConfig {
    static void RegisterType();

    // Physics layer mask: one bit per layer.
    int Layer = static_cast<int>(engine::Physics::DefaultRaycastLayers.value);
    // Metres.
    float Distance = 1.f;
    // In the local axes of the transform the cast starts from: x right, y up, z forward.
    engine::Vector3 StartOffset{0.f};
    // Local to the same transform.
    engine::Vector3 Direction{0.f, -1.f, 0.f};
    bool EnableGizmos = false;
    engine::Color GizmosColor{1.f, 1.f, 1.f, 1.f};
};
