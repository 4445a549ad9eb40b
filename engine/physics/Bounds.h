#pragma once
#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box in world space (metres).
struct Bounds {
    Vector3 center{0.f};
    Vector3 extents{0.f};  // half the size along each axis

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.f; }
};

}  // namespace engine
