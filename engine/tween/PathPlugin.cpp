#include "engine/tween/internal/PathPlugin.h"

#include <algorithm>

namespace engine {

namespace {
// Closer than this to the first point counts as standing on it.
constexpr float kSamePoint = 1e-4f;
}  // namespace

PathPlugin::PathPlugin(ValueAccess<Vector3> access, std::vector<Vector3> points)
    : access_(std::move(access)), points_(std::move(points)) {
    // Room for the start point and the distances now, so that starting never allocates.
    points_.reserve(points_.size() + 1);
    distances_.reserve(points_.size() + 1);
}

void PathPlugin::Begin(bool relative) {
    const Vector3 start = access_.Get();
    if (relative)
        for (Vector3& point : points_)
            point += start;
    if (points_.empty() || glm::length(points_.front() - start) > kSamePoint)
        points_.insert(points_.begin(), start);
    distances_.clear();
    float total = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) total += glm::length(points_[i] - points_[i - 1]);
        distances_.push_back(total);
    }
    length_ = total;
}

double PathPlugin::Length() const {
    return length_;
}

void PathPlugin::StartPass() {
    lastDistance_ = -1;
}

void PathPlugin::Apply(float eased, int increments, WaypointSink* waypoints) {
    const float along = std::clamp(eased, 0.f, 1.f) * length_;
    const Vector3 offset = (points_.back() - points_.front()) * static_cast<float>(increments);
    // The segment holding `along`: the last point at or before it.
    const auto after = std::upper_bound(distances_.begin(), distances_.end(), along);
    const size_t from = static_cast<size_t>(std::max<std::ptrdiff_t>(0, (after - distances_.begin()) - 1));
    Vector3 position = points_[from];
    if (from + 1 < points_.size()) {
        const float segment = distances_[from + 1] - distances_[from];
        if (segment > 0)
            position += (points_[from + 1] - points_[from]) * ((along - distances_[from]) / segment);
    }
    access_.Set(position + offset);
    const float previous = lastDistance_;
    lastDistance_ = along;
    if (waypoints) Report(previous, along, *waypoints);
}

void PathPlugin::Report(float from, float to, WaypointSink& waypoints) {
    const int count = static_cast<int>(distances_.size());
    auto reach = [&](int waypoint) {
        if (waypoint == lastWaypoint_) return true;
        lastWaypoint_ = waypoint;
        return waypoints.Reached(waypoint);
    };
    if (to >= from) {
        // Forward: every point in (from, to]; a fresh pass (from = -1) includes the start.
        for (int i = 0; i < count; ++i)
            if (distances_[i] > from && distances_[i] <= to && !reach(i)) return;
    } else {
        for (int i = count - 1; i >= 0; --i)
            if (distances_[i] >= to && distances_[i] < from && !reach(i)) return;
    }
}

}  // namespace engine
