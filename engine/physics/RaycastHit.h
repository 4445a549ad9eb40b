#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a cast met. The collider stays valid until the end of the frame (destruction is deferred);
// read the hit at once rather than keeping it.
struct RaycastHit {
    Vector3 point{0.f};    // world point of contact
    Vector3 normal{0.f};   // surface normal at the point, facing the cast
    float distance = 0.f;  // metres travelled along the cast from its origin
    Collider* collider = nullptr;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
