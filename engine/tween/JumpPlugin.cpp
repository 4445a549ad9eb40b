#include "engine/tween/internal/JumpPlugin.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpPlugin::JumpPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                       float power, int jumps)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(end),
      power_(power),
      jumps_(std::max(1, jumps)) {}

void JumpPlugin::Begin(bool relative) {
    start_ = getter_();
    if (relative) end_ += start_;
    change_ = end_ - start_;
}

double JumpPlugin::Length() const {
    return glm::length(change_);
}

void JumpPlugin::Apply(float eased, int increments, WaypointSink*) {
    Vector3 position = start_ + change_ * (static_cast<float>(increments) + eased);
    // The arcs follow the clamped progress: an overshooting ease runs past the end on the ground.
    const float arcs = std::clamp(eased, 0.f, 1.f) * static_cast<float>(jumps_);
    const float within = arcs - std::floor(arcs);
    position.y += 4.f * power_ * within * (1.f - within);
    setter_(position);
}

}  // namespace engine
