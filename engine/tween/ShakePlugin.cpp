/*
 * Shakes a Vector3 around its start value along a zigzag of random offsets that begins and ends at
 * zero. The constructor makes every random draw, so Apply only interpolates and later passes or
 * rewinds repeat the same shake. Begin must come first, as it reads the start value.
 */
#include "engine/tween/internal/ShakePlugin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

namespace {

Vector3 RandomDirection() {
    // Uniform on the sphere: a uniform height and a uniform angle around it.
    const float z = Random::Range(-1.f, 1.f);
    const float angle = Random::Range(0.f, 6.2831853f);
    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// `direction` turned by a random angle of up to `degrees` about a random axis square to it.
Vector3 Deviate(const Vector3& direction, float degrees) {
    Vector3 axis = glm::cross(direction, RandomDirection());
    // A near-parallel random direction gives no usable axis; the second fallback covers a vertical
    // direction.
    if (glm::length(axis) < 1e-4f) axis = glm::cross(direction, Vector3(0.f, 1.f, 0.f));
    if (glm::length(axis) < 1e-4f) axis = Vector3(1.f, 0.f, 0.f);
    const float angle = glm::radians(Random::Range(-degrees, degrees));
    return glm::normalize(glm::angleAxis(angle, glm::normalize(axis)) * direction);
}

}  // namespace

ShakePlugin::ShakePlugin(ValueAccess<Vector3> access, float duration, float strength, int vibrato,
                         float randomness, bool fadeOut)
    : access_(std::move(access)) {
    // Vibrato 10 over 0.5 s gives 5 segments: a zero, four peaks and a zero. The minimum of 2
    // leaves at least one peak.
    const int shakes = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    offsets_.reserve(static_cast<size_t>(shakes) + 1);
    offsets_.emplace_back(0.f);
    Vector3 direction = RandomDirection();
    for (int i = 0; i < shakes - 1; ++i) {
        // Each peak swings to the opposite side of the last, give or take the randomness in
        // degrees.
        if (i > 0) direction = Deviate(-direction, std::clamp(randomness, 0.f, 180.f));
        const float size =
            fadeOut ? strength * (1.f - static_cast<float>(i) / static_cast<float>(shakes - 1)) : strength;
        offsets_.push_back(direction * size);
    }
    offsets_.emplace_back(0.f);
}

void ShakePlugin::Begin(bool) {
    start_ = access_.Get();
}

void ShakePlugin::Apply(float eased, int, WaypointSink*) {
    const float segments = static_cast<float>(offsets_.size() - 1);
    const float at = std::clamp(eased, 0.f, 1.f) * segments;
    // At progress 1 the index would be the last point; the cap keeps from + 1 valid and within
    // becomes 1.
    const size_t from = std::min(static_cast<size_t>(at), offsets_.size() - 2);
    const float within = at - static_cast<float>(from);
    access_.Set(start_ + offsets_[from] + (offsets_[from + 1] - offsets_[from]) * within);
}

}  // namespace engine
