#pragma once
#include "engine/core/Math.h"

namespace engine {

// The answer of a navigation mesh query. When nothing was found, `position` is the point at infinity
// (+infinity on each axis), so its length is never below any finite bound.
struct NavMeshHit {
    Vector3 position{0.f};
    Vector3 normal{0.f};   // Raycast: the normal of the edge that stopped the ray; SamplePosition: up
    float distance = 0.f;  // metres from the query point (Raycast: from the ray's start on the mesh)
    int mask = 0;          // area mask bit of the polygon found
    bool hit = false;
};

}  // namespace engine
