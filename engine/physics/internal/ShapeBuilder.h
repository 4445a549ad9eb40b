#pragma once
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

struct ColliderProxy;

// Builds the Bullet shapes of a collider (for controllers also the grown sweep capsule) at a world
// scale, into the proxy. Sizes that cannot be built (zero or negative) are reported and raised to a
// small positive size.
class ShapeBuilder {
  public:
    static void Build(ColliderProxy& proxy, const ColliderShape& shape, const Vector3& scale);
};

}  // namespace engine
