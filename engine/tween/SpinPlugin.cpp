#include "engine/tween/internal/SpinPlugin.h"

namespace engine {

SpinPlugin::SpinPlugin(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                       Vector3 degrees)
    : getter_(std::move(getter)), setter_(std::move(setter)), degrees_(degrees) {}

void SpinPlugin::Begin(bool) {
    start_ = getter_();
}

double SpinPlugin::Length() const {
    return glm::length(degrees_);
}

void SpinPlugin::Apply(float eased, int increments, WaypointSink*) {
    setter_(start_ * EulerToRotation(degrees_ * (static_cast<float>(increments) + eased)));
}

}  // namespace engine
