#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

// Adds Euler angles (degrees) on top of the start rotation, in its own axes, with no shortcut: a spin
// of 360 turns all the way round.
class SpinPlugin final : public TweenPlugin {
  public:
    SpinPlugin(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 degrees);

    void Begin(bool relative) override;
    double Length() const override;
    void Apply(float eased, int increments, WaypointSink* waypoints) override;

  private:
    std::function<Quaternion()> getter_;
    std::function<void(Quaternion)> setter_;
    Vector3 degrees_;
    Vector3 axis_{0.f};
    float axisDegrees_ = 0;  // the whole spin when it turns about `axis_` alone, else 0
    Quaternion start_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace engine
