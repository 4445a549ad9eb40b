#pragma once
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/player/triggers/CastResultData.h"

namespace engine {
class Transform;
}

// Casts that start from a transform, with the start offset and the direction given in its local axes.
// Every cast writes the one shared result record and returns it; trigger volumes are never hit.
class CastExtension {
  public:
    // target position + offset.y × up + offset.x × right + offset.z × forward.
    static engine::Vector3 GetStartPoint(const engine::Transform& target, const engine::Vector3& offset);
    // A sphere of `radius` swept `distance` metres from the start point along the local `direction`.
    static const CastResultData& SphereCast(const engine::Transform& target, const engine::Vector3& direction,
                                            const engine::Vector3& offset, float radius, float distance,
                                            engine::LayerMask layer);
    static const CastResultData& RayCast(const engine::Transform& target, const engine::Vector3& direction,
                                         const engine::Vector3& offset, float distance,
                                         engine::LayerMask layer);
    // Debug drawings of the same casts: a line, or a capsule along the sweep.
    static void DrawRay(const engine::Transform& target, const engine::Vector3& direction,
                        const engine::Vector3& offset, float distance, const engine::Color& color);
    static void DrawSphere(const engine::Transform& target, const engine::Vector3& direction,
                           const engine::Vector3& offset, float radius, float distance,
                           const engine::Color& color);
};
