#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/internal/ValueAccess.h"

namespace engine {

// Moves a position along straight segments through points, at constant speed along the whole path.
// The path begins where the target stands when the tween starts: that position becomes waypoint 0 and
// the given points follow, unless the target already stands on the first point, which then is
// waypoint 0 itself. Waypoints are reported as the path passes them (0 at the start of every pass).
class PathPlugin final : public TweenPlugin {
  public:
    PathPlugin(ValueAccess<Vector3> access, std::vector<Vector3> points);

    void Begin(bool relative) override;
    double Length() const override;
    void StartPass() override;
    void Apply(float eased, int increments, WaypointSink* waypoints) override;

  private:
    void Report(float from, float to, WaypointSink& waypoints);

    ValueAccess<Vector3> access_;
    std::vector<Vector3> points_;
    std::vector<float> distances_;  // from the start of the path to each point
    float length_ = 0;
    float lastDistance_ = -1;  // where the previous update left the path; -1: the pass has not begun
    int lastWaypoint_ = -1;
};

}  // namespace engine
