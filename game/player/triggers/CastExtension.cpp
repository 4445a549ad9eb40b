/*
 * Turns a local offset and direction into a world-space cast or its debug drawing. The casts and
 * the drawings share GetStartPoint and TransformDirection, so a drawing given the same arguments
 * lies where the cast goes. Each cast passes its outcome through Store, which overwrites the
 * single shared record and returns a reference to it. A caller that needs two results must copy
 * the first before making the second cast.
 */
#include "game/player/triggers/CastExtension.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "extension/GizmosExtension.h"

namespace {

// Reused by every cast so that the per-frame checks allocate nothing.
CastResultData& SharedResult() {
    static engine::Static<CastResultData> result;
    return *result;
}

const CastResultData& Store(bool isHit, const engine::RaycastHit& hit) {
    CastResultData& result = SharedResult();
    result.IsHit = isHit;
    // A miss stores an empty hit, so nothing from an earlier cast remains to be read by mistake.
    result.Hit = isHit ? hit : engine::RaycastHit{};
    return result;
}

// The end of a cast of `distance` metres: the world direction is normalised first, as the casts do.
engine::Vector3 EndPoint(const engine::Vector3& start, const engine::Vector3& worldDirection,
                         float distance) {
    const float length = glm::length(worldDirection);
    // A zero direction has no end point, and dividing by its length would give invalid
    // coordinates. Written as a negated test, it also catches a NaN length, which fails every
    // comparison.
    if (!(length > 0.f)) return start;
    // Direction (0, -2, 0) with distance 3 has length 2, becomes (0, -1, 0) and ends 3 m below the
    // start, not 6.
    return start + worldDirection / length * distance;
}

}  // namespace

engine::Vector3 CastExtension::GetStartPoint(const engine::Transform& target, const engine::Vector3& offset) {
    // The offset turns with the target: an offset of (0, 0, 1) stays 1 along its forward axis
    // whichever way it faces.
    return target.Position() + offset.y * target.Up() + offset.x * target.Right() +
           offset.z * target.Forward();
}

const CastResultData& CastExtension::SphereCast(const engine::Transform& target,
                                                const engine::Vector3& direction,
                                                const engine::Vector3& offset, float radius, float distance,
                                                engine::LayerMask layer) {
    engine::RaycastHit hit;
    // The direction is local too, so (0, -1, 0) follows the target's own down axis when it tilts,
    // not the world's.
    const bool isHit = engine::Physics::SphereCast(GetStartPoint(target, offset), radius,
                                                   target.TransformDirection(direction), hit, distance, layer,
                                                   engine::QueryTriggerInteraction::Ignore);
    return Store(isHit, hit);
}

const CastResultData& CastExtension::RayCast(const engine::Transform& target,
                                             const engine::Vector3& direction, const engine::Vector3& offset,
                                             float distance, engine::LayerMask layer) {
    engine::RaycastHit hit;
    const bool isHit =
        engine::Physics::Raycast(GetStartPoint(target, offset), target.TransformDirection(direction), hit,
                                 distance, layer, engine::QueryTriggerInteraction::Ignore);
    return Store(isHit, hit);
}

void CastExtension::DrawRay(const engine::Transform& target, const engine::Vector3& direction,
                            const engine::Vector3& offset, float distance, const engine::Color& color) {
    const engine::Vector3 start = GetStartPoint(target, offset);
    // Draws the full distance whether or not something is in the way. No cast is made, so the
    // shared record keeps its last result.
    VornExtension::GizmosExtension::DrawLine(
        start, EndPoint(start, target.TransformDirection(direction), distance), color);
}

void CastExtension::DrawSphere(const engine::Transform& target, const engine::Vector3& direction,
                               const engine::Vector3& offset, float radius, float distance,
                               const engine::Color& color) {
    const engine::Vector3 start = GetStartPoint(target, offset);
    // The two points are the sphere's centre at the start and the end of the sweep. With distance
    // 1 and radius 0.3, the swept volume therefore reaches 1.3 m from the start point.
    VornExtension::GizmosExtension::DrawCapsule(
        start, EndPoint(start, target.TransformDirection(direction), distance), radius, color);
}
