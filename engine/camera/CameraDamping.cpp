/*
 * Turns a damping time into the share of a gap to close in one step, and applies it axis by axis.
 */
#include "engine/camera/internal/CameraDamping.h"

#include <cmath>

namespace engine {

namespace {
// ln(100): after one damping time the gap is down to 1%.
constexpr float kLogResidual = 4.605170186f;
}  // namespace

float CameraDampFraction(float dampTime, float deltaTime) {
    if (!(dampTime > 0.f)) return 1.f;
    if (!(deltaTime > 0.f)) return 0.f;
    // Step size does not matter: with a damping time of 1 s, two 0.5 s steps each leave 10%, so 1%
    // remains.
    return 1.f - std::exp(-kLogResidual * deltaTime / dampTime);
}

Vector3 CameraDamp(const Vector3& current, const Vector3& target, const Vector3& dampTime, float deltaTime) {
    Vector3 result;
    for (int axis = 0; axis < 3; ++axis)
        result[axis] =
            current[axis] + (target[axis] - current[axis]) * CameraDampFraction(dampTime[axis], deltaTime);
    return result;
}

}  // namespace engine
