#include "engine/tween/internal/RotationPlugin.h"

#include <cmath>

namespace engine {

RotationPlugin::RotationPlugin(ValueAccess<Quaternion> access, Quaternion end)
    : access_(std::move(access)), end_(glm::normalize(end)) {}

void RotationPlugin::Begin(bool relative) {
    start_ = glm::normalize(access_.Get());
    Quaternion end = relative ? start_ * end_ : end_;
    // q and -q are the same rotation; the one nearer the start is the short way round.
    if (glm::dot(start_, end) < 0.f) end = -end;
    const Quaternion delta = glm::normalize(end * glm::inverse(start_));
    angle_ = 2.f * std::acos(glm::clamp(delta.w, -1.f, 1.f));
    const float s = std::sqrt(std::max(0.f, 1.f - delta.w * delta.w));
    axis_ = s > 1e-6f ? Vector3(delta.x, delta.y, delta.z) / s : Vector3(0.f, 1.f, 0.f);
}

double RotationPlugin::Length() const {
    return glm::degrees(static_cast<double>(angle_));
}

void RotationPlugin::Apply(float eased, int increments, WaypointSink*) {
    // Turning about one fixed axis is the same as slerp, and keeps incremental loops and overshooting
    // eases on the same great circle.
    const float angle = angle_ * (static_cast<float>(increments) + eased);
    access_.Set(glm::normalize(glm::angleAxis(angle, axis_) * start_));
}

}  // namespace engine
