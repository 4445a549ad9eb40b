#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// The physics world of the running engine: settings, the layer-collision matrix, casts and overlap
// tests. The world is made on first use and goes away with the engine; PhysicsWorld::Install adds its
// step to the engine's fixed steps. Casts work without it (tests that only cast).
// Transform changes reach the world at each physics step and before the first query of each frame;
// SyncTransforms makes changes made earlier in the same frame visible at once.
// Casts and overlaps into caller buffers allocate nothing.
// Every cast and overlap test counts as one query (QueryCount), so a benchmark can tell what a frame asks.
class Physics {
  public:
    static constexpr LayerMask AllLayers{~0u};
    static constexpr LayerMask DefaultRaycastLayers{~(1u << 2)};  // all but "Ignore Raycast"
    // The reach of a cast with no distance given (metres).
    static constexpr float MaxDistance = 10000.f;

    static Vector3 Gravity();  // metres per second squared
    static void SetGravity(const Vector3& gravity);
    // What QueryTriggerInteraction::UseGlobal means; true at start.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Layer-collision matrix: bodies, controllers and triggers on ignored layer pairs never meet.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void SyncTransforms();
    // Casts and overlap tests asked for since the engine started, one per call whatever its outcome.
    static std::uint64_t QueryCount();

    // Rays. `direction` need not be unit length (a zero direction hits nothing).
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = MaxDistance,
                        LayerMask mask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = MaxDistance, LayerMask mask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first, one hit each.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = MaxDistance,
        LayerMask mask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hits that fit, nearest first; returns how many were written.
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                               float maxDistance = MaxDistance, LayerMask mask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // A sphere swept from `origin`. Colliders the sphere overlaps at the start are not reported.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = MaxDistance, LayerMask mask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders overlapping a shape, each once, into `results`; returns how many were written.
    static int OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results,
                             LayerMask mask = AllLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                          const Quaternion& orientation = IdentityRotation, LayerMask mask = AllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A capsule whose end spheres are centred on `point0` and `point1`.
    static int OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                              std::span<Collider*> results, LayerMask mask = AllLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapCapsule(
        const Vector3& point0, const Vector3& point1, float radius, LayerMask mask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& center, float radius, LayerMask mask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckCapsule(const Vector3& point0, const Vector3& point1, float radius,
                             LayerMask mask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
