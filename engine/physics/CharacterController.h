#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

// An upright capsule moved by displacements, sliding along what it meets (collide and slide on convex
// sweeps). Its centre is the object's position plus `center`; rotation and scale do not apply. It keeps
// `skinWidth` clear of what it touches, climbs steps up to `stepOffset` while walking, treats ground
// steeper than `slopeLimit` as a wall, and is pushed out of geometry that moved into it (a platform
// rising under it) at the start of each move. It reads its position from the transform at every move,
// so teleports and a moving parent are followed; its fields take effect at the next move. It takes part
// in trigger contacts as a moving collider (`isTrigger` does not apply to it). Disabled, it leaves the
// world and its triggers.
class CharacterController final : public Collider {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CharacterController"; }

    float radius = 0.5f;             // metres
    float height = 2.f;              // metres, end caps included; at least 2 × radius
    float slopeLimit = 45.f;         // degrees from level: steeper ground is a wall for walking
    float stepOffset = 0.3f;         // metres: the highest step climbed while walking
    float skinWidth = 0.08f;         // metres kept clear of what the capsule touches
    float minMoveDistance = 0.001f;  // metres: shorter moves do nothing
    bool detectCollisions = true;    // false: rigid bodies and other controllers pass through it

    // Moves by `motion` (world metres) and reports what was touched. Does nothing while disabled.
    CollisionFlags Move(const Vector3& motion);
    // The last move touched ground (CollisionFlags::Below).
    bool IsGrounded() const { return grounded_; }
    // What the last move touched.
    CollisionFlags Flags() const { return flags_; }
    // Displacement of the last move over the frame's duration, metres per second.
    Vector3 Velocity() const { return velocity_; }

    ColliderShape Shape() const override;
    std::vector<FieldProblem> ContentProblems() const override;

  private:
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_{0.f};
};

}  // namespace engine
