#pragma once
// The engine's math vocabulary: GLM types under the names the game uses.
// World axes: +X right, +Y up, +Z forward. Euler angles are degrees, applied Z, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Linear RGBA, each channel 0..1.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.f)
        : r(red), g(green), b(blue), a(alpha) {}
    bool operator==(const Color&) const = default;
};

namespace Vectors {
inline constexpr Vector3 Zero{0.f, 0.f, 0.f};
inline constexpr Vector3 One{1.f, 1.f, 1.f};
inline constexpr Vector3 Up{0.f, 1.f, 0.f};
inline constexpr Vector3 Down{0.f, -1.f, 0.f};
inline constexpr Vector3 Right{1.f, 0.f, 0.f};
inline constexpr Vector3 Left{-1.f, 0.f, 0.f};
inline constexpr Vector3 Forward{0.f, 0.f, 1.f};
inline constexpr Vector3 Back{0.f, 0.f, -1.f};
}  // namespace Vectors

inline const Quaternion IdentityRotation{1.f, 0.f, 0.f, 0.f};

// Rotation from Euler angles in degrees (Z first, then X, then Y).
Quaternion EulerToRotation(const Vector3& degrees);
// Euler angles in degrees, each in [0, 360).
Vector3 RotationToEuler(const Quaternion& rotation);
// Angle in degrees between two directions (0..180).
float AngleBetween(const Vector3& from, const Vector3& to);
// Wraps an angle in degrees into (-180, 180].
float WrapAngle180(float degrees);

}  // namespace engine
