#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/internal/ValueAccess.h"

namespace engine {

// Turns a rotation to an end rotation the shortest way (spherical interpolation). Relative: the end is
// a turn applied on top of the start rotation.
class RotationPlugin final : public TweenPlugin {
  public:
    RotationPlugin(ValueAccess<Quaternion> access, Quaternion end);

    void Begin(bool relative) override;
    // Degrees.
    double Length() const override;
    void Apply(float eased, int increments, WaypointSink* waypoints) override;

  private:
    ValueAccess<Quaternion> access_;
    Quaternion start_{1.f, 0.f, 0.f, 0.f};
    Quaternion end_;
    Vector3 axis_{0.f, 1.f, 0.f};
    float angle_ = 0;  // radians of one pass, about axis_ (world frame of the start)
};

}  // namespace engine
