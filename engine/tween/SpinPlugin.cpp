#include "engine/tween/internal/SpinPlugin.h"

namespace engine {

SpinPlugin::SpinPlugin(ValueAccess<Quaternion> access, Vector3 degrees)
    : access_(std::move(access)), degrees_(degrees) {
    // About one axis (the usual spin) the rotation is a single turn: one sine and cosine a frame
    // instead of three, with the same result.
    const int turning = (degrees.x != 0) + (degrees.y != 0) + (degrees.z != 0);
    if (turning == 1) {
        axis_ = degrees.x != 0 ? Vectors::Right : degrees.y != 0 ? Vectors::Up : Vectors::Forward;
        axisDegrees_ = degrees.x + degrees.y + degrees.z;
    }
}

void SpinPlugin::Begin(bool) {
    start_ = access_.Get();
}

double SpinPlugin::Length() const {
    return glm::length(degrees_);
}

void SpinPlugin::Apply(float eased, int increments, WaypointSink*) {
    const float turns = static_cast<float>(increments) + eased;
    if (axisDegrees_ != 0) {
        access_.Set(start_ * glm::angleAxis(glm::radians(axisDegrees_ * turns), axis_));
        return;
    }
    access_.Set(start_ * EulerToRotation(degrees_ * turns));
}

}  // namespace engine
