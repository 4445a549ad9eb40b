#include "engine/tween/internal/JumpPlugin.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpPlugin::JumpPlugin(ValueAccess<Vector3> access, Vector3 end, float power, int jumps)
    : access_(std::move(access)), end_(end), power_(power), jumps_(std::max(1, jumps)) {}

void JumpPlugin::Begin(bool relative) {
    start_ = access_.Get();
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
    access_.Set(position);
}

}  // namespace engine
