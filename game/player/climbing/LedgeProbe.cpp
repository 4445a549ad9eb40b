/*
 * Works out the geometry of a ledge climb and keeps no state between calls. Find probes for a top
 * in front of the body and gives up at the first test that fails: no facing, a hand without a hit,
 * a top too steep, or no room to stand. StartPoint and Path then turn a climbing point into the
 * hanging position and the route over the edge.
 */
#include "game/player/climbing/LedgeProbe.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/player/movement/ClimbConfig.h"

using engine::Vector3;

namespace {

constexpr Vector3 WorldUp{0.f, 1.f, 0.f};

// Measures the angle between the normal and straight up. Rounding can push the cosine just past 1,
// where acos gives NaN and a perfectly flat top would fail, hence the clamp. A slope of exactly
// the threshold is refused.
bool IsLevel(const Vector3& normal, float angleThreshold) {
    const float length = glm::length(normal);
    if (length <= 0.f) return false;
    const float cosine = std::clamp(glm::dot(normal / length, WorldUp), -1.f, 1.f);
    return glm::degrees(std::acos(cosine)) < angleThreshold;
}

}  // namespace

std::optional<Vector3> LedgeProbe::Find(const Body& body, const ClimbConfig& config) {
    // Looking up or down must not shorten the reach, so the height is dropped before normalising.
    // A purely vertical facing has no direction to probe and ends the search.
    Vector3 facing{body.forward.x, 0.f, body.forward.z};
    if (glm::length(facing) <= 0.f) return std::nullopt;
    facing = glm::normalize(facing);
    // The reach counts from the capsule's surface: with a radius of 0.4 and RaycastZ 0.2, the
    // probes start 0.6 ahead of the centre.
    const Vector3 centre =
        body.position + facing * (config.RaycastZ + body.radius) + WorldUp * config.RaycastHeight;
    Vector3 side = glm::cross(body.forward, WorldUp);
    side = glm::length(side) > 0.f ? glm::normalize(side) : Vector3{0.f};
    const engine::LayerMask layer(static_cast<unsigned>(config.Layer));

    engine::RaycastHit hands[2];
    const float signs[2] = {1.f, -1.f};
    // Both hands need a hit on a level top, so a ledge that only one of them reaches is refused.
    for (int hand = 0; hand < 2; ++hand) {
        const Vector3 origin = centre + side * (signs[hand] * config.HandDistance);
        if (!engine::Physics::SphereCast(origin, config.RaycastRadius, -WorldUp, hands[hand],
                                         config.RaycastDistance, layer,
                                         engine::QueryTriggerInteraction::Ignore))
            return std::nullopt;
        if (!IsLevel(hands[hand].normal, config.AngleThreshold)) return std::nullopt;
    }
    const Vector3 climbingPoint = (hands[0].point + hands[1].point) * 0.5f;

    // The extra 0.1 lifts the capsule off the ledge, which would otherwise block its own climb.
    // With radius 0.4 and height 1.8, the two points lie 0.5 and 2.1 above the climbing point.
    const Vector3 bottom = climbingPoint + Vector3{0.f, body.radius + 0.1f, 0.f};
    const Vector3 top = climbingPoint + Vector3{0.f, body.radius + body.height - 0.1f, 0.f};
    // A few slots are plenty: any blocker besides the player's own capsule refuses the climb, and a
    // fixed buffer keeps the check free of allocations.
    std::array<engine::Collider*, 4> blockers{};
    const int count = engine::Physics::OverlapCapsule(bottom, top, body.radius, blockers, layer,
                                                      engine::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i) {
        // Compares the owning objects, so with a null self any hit refuses the climb.
        if (&blockers[static_cast<size_t>(i)]->gameObject() != body.self) return std::nullopt;
    }
    return climbingPoint;
}

Vector3 LedgeProbe::StartPoint(const Vector3& position, const Vector3& climbingPoint, float climbStep,
                               float beginOffset, float graphicHeight) {
    Vector3 start = position;
    const engine::Vector2 away{position.x - climbingPoint.x, position.z - climbingPoint.z};
    const float distance = glm::length(away);
    // Only a character too far out is pulled in: 2 away with a climbStep of 0.5 scales the offset
    // by 0.25. A closer one keeps its horizontal place, and a distance of zero never reaches the
    // division.
    if (distance > climbStep) {
        const engine::Vector2 kept = away * (climbStep / distance);
        start.x = climbingPoint.x + kept.x;
        start.z = climbingPoint.z + kept.y;
    }
    start.y = climbingPoint.y - beginOffset - graphicHeight;
    return start;
}

std::vector<Vector3> LedgeProbe::Path(const Vector3& position, const Vector3& climbingPoint) {
    std::vector<Vector3> path{position};
    // Straight up first, to 0.6 below the top, before any move toward the ledge.
    Vector3 point{position.x, climbingPoint.y - 0.6f, position.z};
    path.push_back(point);
    // Each step closes a tenth of the horizontal gap but a fifth of the vertical one, so height
    // leads. After ten steps about 35% of the horizontal gap is left and about 0.06 of the 0.6 in
    // height.
    for (int step = 0; step < 10; ++step) {
        point.x += (climbingPoint.x - point.x) * 0.1f;
        point.z += (climbingPoint.z - point.z) * 0.1f;
        point.y += (climbingPoint.y - point.y) * 0.2f;
        path.push_back(point);
    }
    // The steps only approach the ledge, so the exact point is added to end on it.
    path.push_back(climbingPoint);
    return path;
}
