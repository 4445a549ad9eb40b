#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/internal/ValueAccess.h"

namespace engine {

// Adds Euler angles (degrees) on top of the start rotation, in its own axes, with no shortcut: a spin
// of 360 turns all the way round.
class SpinPlugin final : public TweenPlugin {
  public:
    SpinPlugin(ValueAccess<Quaternion> access, Vector3 degrees);

    void Begin(bool relative) override;
    double Length() const override;
    void Apply(float eased, int increments, WaypointSink* waypoints) override;

  private:
    ValueAccess<Quaternion> access_;
    Vector3 degrees_;
    Vector3 axis_{0.f};
    float axisDegrees_ = 0;  // the whole spin when it turns about `axis_` alone, else 0
    Quaternion start_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace engine
