#include "engine/anim/internal/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr float kTiny = 1e-6f;

// Any unit direction square to `axis` (a unit vector).
Vector3 Perpendicular(const Vector3& axis) {
    const Vector3 other = std::abs(axis.x) < 0.9f ? Vectors::Right : Vectors::Up;
    return glm::normalize(glm::cross(axis, other));
}

// `v` without its part along the unit direction `axis`.
Vector3 Across(const Vector3& v, const Vector3& axis) {
    return v - axis * glm::dot(v, axis);
}

}  // namespace

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < kTiny || toLength < kTiny) return IdentityRotation;
    const Vector3 a = from / fromLength;
    const Vector3 b = to / toLength;
    const float cosine = glm::dot(a, b);
    if (cosine >= 1.f - 1e-7f) return IdentityRotation;
    if (cosine <= -1.f + 1e-7f) return glm::angleAxis(3.14159265f, Perpendicular(a));
    const Vector3 axis = glm::cross(a, b);
    const float s = std::sqrt((1.f + cosine) * 2.f);
    return glm::normalize(Quaternion(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

void SolveTwoBoneIK(Transform& root, Transform& mid, Transform& end, const Vector3& target,
                    const Vector3& bendHint) {
    const Vector3 start = root.Position();
    const Vector3 joint = mid.Position();
    const Vector3 tip = end.Position();
    const float upper = glm::length(joint - start);
    const float lower = glm::length(tip - joint);
    const Vector3 toTarget = target - start;
    const float distance = glm::length(toTarget);
    if (upper < kTiny || lower < kTiny || distance < kTiny) return;
    const Vector3 aim = toTarget / distance;
    // Out of reach the chain straightens towards the target; too close, it folds as far as it can.
    const float reach =
        std::clamp(distance, std::abs(upper - lower) + 1e-5f, (upper + lower) * (1.f - 1e-6f));

    // The side the middle joint bends to: where it sticks out of the line from root to tip now.
    const Vector3 line = tip - start;
    Vector3 bend = glm::length(line) > kTiny ? Across(joint - start, glm::normalize(line)) : Vector3(0.f);
    if (glm::length(bend) < 1e-4f * upper) bend = bendHint;
    bend = Across(bend, aim);
    if (glm::length(bend) < kTiny) bend = Across(bendHint, aim);
    bend = glm::length(bend) < kTiny ? Perpendicular(aim) : glm::normalize(bend);

    const float cosine =
        std::clamp((upper * upper + reach * reach - lower * lower) / (2.f * upper * reach), -1.f, 1.f);
    const float sine = std::sqrt(std::max(0.f, 1.f - cosine * cosine));
    const Vector3 newJoint = start + upper * (cosine * aim + sine * bend);
    root.SetRotation(FromToRotation(joint - start, newJoint - start) * root.Rotation());

    const Vector3 movedJoint = mid.Position();
    const Vector3 goal = start + aim * reach;
    mid.SetRotation(FromToRotation(end.Position() - movedJoint, goal - movedJoint) * mid.Rotation());
}

}  // namespace engine
