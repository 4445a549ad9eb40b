#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Keeps the virtual camera on the same object out of walls: a sphere of `cameraRadius` swept from the
// follow target toward the camera's place stops at the first solid collider of `collideAgainst`, and the
// camera stands there, in front of it. Trigger volumes never block; colliders tagged `ignoreTag` (the
// player's own capsule) are passed through. The camera comes forward at once and goes back out over
// `damping` seconds once the way is clear. Disabling the component turns the avoidance off.
class CameraCollider final : public Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CameraCollider"; }

    int collideAgainst =
        ~(1 << 2);              // layers that block the camera, bit n for layer n; all but "Ignore Raycast"
    std::string ignoreTag;      // colliders on objects with this tag never block; empty: none
    float cameraRadius = 0.2f;  // metres kept between the camera and an obstacle
    float minimumDistanceFromTarget = 0.1f;  // metres; the camera never comes closer to the target
    float damping = 0.f;                     // seconds to move back out once the obstacle is gone; 0 at once

    // The camera's place for a target at `origin` that wants it at `desired`, after `deltaTime` seconds;
    // `snap` skips the way back out (a camera placed afresh).
    Vector3 Resolve(const Vector3& origin, const Vector3& desired, float deltaTime, bool snap);
    // The next Resolve places the camera without easing back out.
    void ResetDistance() { placed_ = false; }
    // Something stood between the target and the camera at the last Resolve.
    bool IsObstructed() const { return obstructed_; }

  private:
    float distance_ = 0.f;  // metres from the target at the last Resolve
    bool placed_ = false;
    bool obstructed_ = false;
};

}  // namespace engine
