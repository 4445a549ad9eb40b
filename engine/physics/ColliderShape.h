#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class ColliderShapeKind : uint8_t { Box, Sphere, Capsule, Mesh, Controller };

// What a collider asks the physics world to build. The world compares it at every sync and rebuilds the
// shape when it changed, so colliders keep their authored fields as plain data.
struct ColliderShape {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    Vector3 size{1.f};      // box: full size, local metres
    float radius = 0.5f;    // sphere, capsule, controller
    float height = 2.f;     // capsule, controller: full height, end caps included
    int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
    float skinWidth = 0.f;  // controller: the shell its moves keep clear
    uint32_t meshVersion = 0;

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
