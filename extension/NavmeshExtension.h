#pragma once
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace VornExtension {

// Navigation-mesh helpers for bots: projections, rays along the mesh and path lengths. A point that
// could not be projected is the point at infinity; test it with IsOnMesh (its length is not below
// OffMeshBound).
class NavmeshExtension {
  public:
    static constexpr float OffMeshBound = 999999.f;
    // Directions shorter than this count as no direction.
    static constexpr float MinDirection = 0.00001f;
    // Points of GetMovablePoints: straight ahead, then 20 pairs 9 degrees apart on either side.
    static constexpr int MovablePointCount = 41;

    static bool IsOnMesh(const engine::Vector3& sampled) { return glm::length(sampled) < OffMeshBound; }

    // The nearest point of the walkable area (area 1) within `distance` metres; off the mesh, infinity.
    static engine::Vector3 SamplePosition(const engine::Vector3& position, float distance);
    // Where a ray along the mesh (all areas) from `position` towards position + direction x maxDistance
    // meets the mesh's edge, or that end point when it meets none.
    static engine::Vector3 GetMovablePoint(const engine::Vector3& position, engine::Vector3 direction,
                                           float maxDistance);
    // GetMovablePoint from the transform's position along world forward, then for i = 1..20 along it
    // turned by -9i and +9i degrees about the vertical, each as far as `range`. Fills `points` (reused).
    static void GetMovablePoints(const engine::Transform& transform, float range,
                                 std::vector<engine::Vector3>& points);
    static std::vector<engine::Vector3> GetMovablePoints(const engine::Transform& transform, float range);
    // Length of the path (all areas) between the projections within 10 m of both points; 0 with fewer
    // than two corners (no path, or one point).
    static float TotalNavmeshPathMagnitude(const engine::Vector3& target, const engine::Vector3& destination);
    // The point with the longest path from `target`; the first on ties; zero for an empty list.
    static engine::Vector3 GetFurthestInNav(const std::vector<engine::Vector3>& points,
                                            const engine::Vector3& target);

    // The component with the shortest path from `target`; the first on ties; none for an empty list.
    template <class C>
    static C* GetNearestInNav(const std::vector<C*>& components, const engine::Vector3& target) {
        C* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (C* component : components) {
            const float length = TotalNavmeshPathMagnitude(target, component->transform().Position());
            if (length < best) {
                best = length;
                nearest = component;
            }
        }
        return nearest;
    }
};

}  // namespace VornExtension
