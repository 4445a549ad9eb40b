#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/internal/ValueAccess.h"

namespace engine {

// Shakes a position around where it stood when the tween started and brings it back there at the end.
// The shake visits `vibrato` random offsets per second, each turned away from the reverse of the previous
// one by up to `randomness` degrees; with `fadeOut` their size shrinks from `strength` to nothing.
class ShakePlugin final : public TweenPlugin {
  public:
    ShakePlugin(ValueAccess<Vector3> access, float duration, float strength, int vibrato, float randomness,
                bool fadeOut);

    void Begin(bool relative) override;
    void Apply(float eased, int increments, WaypointSink* waypoints) override;

  private:
    ValueAccess<Vector3> access_;
    std::vector<Vector3> offsets_;  // starts and ends at zero
    Vector3 start_{0.f};
};

}  // namespace engine
