#pragma once
#include "engine/core/Math.h"

namespace engine {

struct ColliderProxy;

// The queries a character controller moves with: sweeps and contact tests of its capsule grown by the
// skin, against everything solid except itself, what is attached to it and layers it ignores.
class ControllerCollision {
  public:
    struct Hit {
        bool hit = false;
        float distance = 0.f;  // metres along the sweep
        Vector3 point{0.f};
        Vector3 normal{0.f};  // contact normal, facing the capsule
        const ColliderProxy* other = nullptr;
    };

    explicit ControllerCollision(const ColliderProxy& self) : self_(self) {}

    // Sweeps the grown capsule centred at `from` along `motion`.
    Hit Sweep(const Vector3& from, const Vector3& motion) const;
    // The centre moved out of everything the grown capsule penetrates, deepest contact first.
    Vector3 Depenetrate(const Vector3& center) const;
    // The normal of the face under a contact: for the edge of a step, the step's top rather than the
    // rounded contact normal. Falls back to the contact normal.
    Vector3 SurfaceNormal(const Hit& hit) const;

  private:
    const ColliderProxy& self_;
};

}  // namespace engine
