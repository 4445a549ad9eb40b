#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace engine {

// Where a probe met the ground.
struct GroundHit {
    Vector3 point{0.f};
    Vector3 normal{0.f, 1.f, 0.f};
};

// Casts a ray from `origin` along the unit `direction`, up to `maxDistance` metres, against the layers
// in `layerMask` (trigger volumes ignored); true with `hit` filled when it meets something. The animation
// module does not know physics: the game wires its ray cast in (FootGrounding::SetDefaultProbe).
using GroundProbe = std::function<bool(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask, GroundHit& hit)>;

}  // namespace engine
