/*
 * Shortens the line from a target to the wished camera position when something blocks it. Resolve
 * sweeps a sphere outwards, steps past colliders with the ignored tag and takes the first other
 * hit as the limit. The distance kept between calls then jumps inwards at once but eases outwards,
 * so the camera does not stay behind an obstacle.
 */
#include "engine/camera/CameraCollider.h"

#include <algorithm>

#include "engine/camera/internal/CameraDamping.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {
// Ignored colliders hit one after another along the way before the camera gives up looking further.
constexpr int kMaxIgnoredHits = 4;
}  // namespace

Vector3 CameraCollider::Resolve(const Vector3& origin, const Vector3& desired, float deltaTime, bool snap) {
    const Vector3 offset = desired - origin;
    const float wanted = glm::length(offset);
    obstructed_ = false;
    // Too short to give a direction, and dividing by such a length would be unstable.
    if (wanted < 1e-4f) {
        distance_ = wanted;
        placed_ = true;
        return desired;
    }
    const Vector3 direction = offset / wanted;
    const float radius = std::max(cameraRadius, 0.f);
    float allowed = wanted;
    float travelled = 0.f;
    // At most five sweeps. If all of them hit ignored colliders, the full distance is allowed and
    // the view counts as unobstructed.
    for (int i = 0; i <= kMaxIgnoredHits && travelled < wanted; ++i) {
        RaycastHit hit;
        if (!Physics::SphereCast(origin + direction * travelled, radius, direction, hit, wanted - travelled,
                                 LayerMask(collideAgainst), QueryTriggerInteraction::Ignore))
            break;
        if (!ignoreTag.empty() && hit.collider->CompareTag(ignoreTag)) {
            // Restart inside the ignored collider: a sweep does not report what it starts in.
            travelled += hit.distance + std::max(radius, 0.01f);
            continue;
        }
        // The hit distance counts from the last restart: 1.5 travelled plus a hit at 2 allows 3.5.
        // The inner min keeps the lower bound from exceeding `wanted`, which std::clamp requires.
        allowed = std::clamp(travelled + hit.distance, std::min(minimumDistanceFromTarget, wanted), wanted);
        obstructed_ = true;
        break;
    }
    if (snap || !placed_ || allowed <= distance_)
        distance_ = allowed;
    else
        distance_ += (allowed - distance_) * CameraDampFraction(damping, deltaTime);
    placed_ = true;
    return origin + direction * distance_;
}

void CameraCollider::RegisterType() {
    TypeRegistry::Component<CameraCollider>("CameraCollider")
        .Field("collideAgainst", &CameraCollider::collideAgainst)
        .Field("ignoreTag", &CameraCollider::ignoreTag)
        .Field("cameraRadius", &CameraCollider::cameraRadius)
        .Field("minimumDistanceFromTarget", &CameraCollider::minimumDistanceFromTarget)
        .Field("damping", &CameraCollider::damping);
}

}  // namespace engine
