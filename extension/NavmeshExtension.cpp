/*
 * Projects positions onto the navigation mesh, casts rays along it and measures paths over it.
 * GetMovablePoints builds its fan from single GetMovablePoint rays, and GetFurthestInNav ranks its
 * candidates by TotalNavmeshPathMagnitude. Length queries share one path object, which is
 * rewritten on each call; only the resulting number leaves it.
 */
#include "extension/NavmeshExtension.h"

#include "engine/core/StaticReset.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace VornExtension {

namespace {
// One path reused by every length query, so that measuring allocates nothing once it has grown.
engine::Static<engine::NavMeshPath> scratchPath;
}  // namespace

engine::Vector3 NavmeshExtension::SamplePosition(const engine::Vector3& position, float distance) {
    engine::NavMeshHit hit;
    // The query's result is not passed on, so a miss shows only in the returned position, which
    // the caller has to test with IsOnMesh.
    engine::NavMesh::SamplePosition(position, distance,
                                    engine::NavMesh::AreaMask(engine::NavMesh::WalkableArea), hit);
    return hit.position;
}

engine::Vector3 NavmeshExtension::GetMovablePoint(const engine::Vector3& position, engine::Vector3 direction,
                                                  float maxDistance) {
    const float length = glm::length(direction);
    // Normalising makes maxDistance the real reach: direction (0, 0, 4) with maxDistance 3 ends 3
    // units ahead, not 12. A near-zero direction becomes zero instead of being divided by its
    // length, so the ray ends where it starts.
    direction = length < MinDirection ? engine::Vector3{0.f} : direction / length;
    const engine::Vector3 end = position + direction * maxDistance;
    engine::NavMeshHit hit;
    if (engine::NavMesh::Raycast(position, end, hit, engine::NavMesh::AllAreas)) return hit.position;
    return end;
}

void NavmeshExtension::GetMovablePoints(const engine::Transform& transform, float range,
                                        std::vector<engine::Vector3>& points) {
    points.clear();
    const engine::Vector3 from = transform.Position();
    const engine::Vector3 forward = engine::Vectors::Forward;
    points.push_back(GetMovablePoint(from, forward, range));
    // Step i fills index 2i - 1 with the negative turn and 2i with the positive one: i = 3 puts
    // -27 degrees at 5 and +27 at 6. At i = 20 both turns reach 180 degrees, so the last two rays
    // point the same way.
    for (int i = 1; i <= 20; ++i) {
        for (const float sign : {-1.f, 1.f}) {
            const engine::Quaternion turn = glm::angleAxis(glm::radians(sign * 9.f * i), engine::Vectors::Up);
            points.push_back(GetMovablePoint(from, turn * forward, range));
        }
    }
}

std::vector<engine::Vector3> NavmeshExtension::GetMovablePoints(const engine::Transform& transform,
                                                                float range) {
    std::vector<engine::Vector3> points;
    points.reserve(MovablePointCount);
    GetMovablePoints(transform, range, points);
    return points;
}

float NavmeshExtension::TotalNavmeshPathMagnitude(const engine::Vector3& target,
                                                  const engine::Vector3& destination) {
    engine::NavMeshHit from;
    engine::NavMeshHit to;
    engine::NavMeshPath& path = *scratchPath;
    // If either projection fails, CalculatePath is skipped; without this clearing, the corners of
    // the previous query would then be measured.
    path.ClearCorners();
    if (engine::NavMesh::SamplePosition(target, 10.f,
                                        engine::NavMesh::AreaMask(engine::NavMesh::WalkableArea), from) &&
        engine::NavMesh::SamplePosition(destination, 10.f,
                                        engine::NavMesh::AreaMask(engine::NavMesh::WalkableArea), to))
        engine::NavMesh::CalculatePath(from.position, to.position, engine::NavMesh::AllAreas, path);
    return engine::NavMesh::PathLength(path);
}

engine::Vector3 NavmeshExtension::GetFurthestInNav(const std::vector<engine::Vector3>& points,
                                                   const engine::Vector3& target) {
    engine::Vector3 furthest{0.f};
    // Starting below zero lets a point with path length 0 win, so a list of unreachable points
    // yields its first entry rather than the zero vector.
    float best = -1.f;
    for (const engine::Vector3& point : points) {
        const float length = TotalNavmeshPathMagnitude(target, point);
        if (length > best) {
            best = length;
            furthest = point;
        }
    }
    return furthest;
}

}  // namespace VornExtension
