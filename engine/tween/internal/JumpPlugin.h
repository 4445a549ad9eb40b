#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/internal/ValueAccess.h"

namespace engine {

// Moves a position to an end position in `jumps` parabolic arcs, each rising `power` units above the
// straight line (world up, +Y) at its middle.
class JumpPlugin final : public TweenPlugin {
  public:
    JumpPlugin(ValueAccess<Vector3> access, Vector3 end, float power, int jumps);

    void Begin(bool relative) override;
    double Length() const override;
    void Apply(float eased, int increments, WaypointSink* waypoints) override;

  private:
    ValueAccess<Vector3> access_;
    Vector3 start_{0.f};
    Vector3 end_;
    Vector3 change_{0.f};
    float power_;
    int jumps_;
};

}  // namespace engine
