/*
 * Converts between Euler degrees and quaternions, and measures and wraps angles in degrees.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

Quaternion EulerToRotation(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    // RotationToEuler relies on this order.
    return glm::angleAxis(r.y, Vectors::Up) * glm::angleAxis(r.x, Vectors::Right) *
           glm::angleAxis(r.z, Vectors::Forward);
}

static float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d < 0.f) d += 360.f;
    // Rounding can leave a tiny negative angle just under 360; it becomes 0.
    if (d >= 360.f - 1e-4f) d = 0.f;
    return d;
}

Vector3 RotationToEuler(const Quaternion& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; the rotation is Ry * Rx * Rz.
    const float sinX = glm::clamp(-m[2][1], -1.f, 1.f);
    // The clamp above keeps rounding from pushing the sine past 1, where asin gives NaN.
    float x = std::asin(sinX);
    float y = 0.f;
    float z = 0.f;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis, keep it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

float AngleBetween(const Vector3& from, const Vector3& to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    // A zero vector has no direction; this avoids dividing by zero.
    if (lengths < 1e-15f) return 0.f;
    return glm::degrees(std::acos(glm::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
}

float WrapAngle180(float degrees) {
    float d = std::fmod(degrees, 360.f);
    // The result lies in (-180, 180]: 190 becomes -170, and -180 becomes 180.
    if (d <= -180.f) d += 360.f;
    if (d > 180.f) d -= 360.f;
    return d;
}

}  // namespace engine
