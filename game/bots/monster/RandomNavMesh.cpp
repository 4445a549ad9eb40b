/*
 * Draws a random point in a flat rectangle and moves it onto the navigation mesh.
 */
#include "game/bots/monster/RandomNavMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/resources/TypeRegistry.h"

engine::Vector3 RandomNavMesh::GetRandomPositionInRectangle() const {
    // With the default size (10, 0, 10), half is (5, 0, 5), so x and z each vary by up to 5 around
    // the centre.
    const engine::Vector3 half = rectangleSize * 0.5f;
    const engine::Vector3 point{rectangleCenter.x + engine::Random::Range(-half.x, half.x), rectangleCenter.y,
                                rectangleCenter.z + engine::Random::Range(-half.z, half.z)};
    engine::NavMeshHit hit;
    // The default search distance is about 14.1, so the projected point can lie outside the
    // rectangle.
    if (!engine::NavMesh::SamplePosition(point, glm::length(rectangleSize), engine::NavMesh::AllAreas, hit))
        return engine::Vector3{0.f};
    return hit.position;
}

void RandomNavMesh::RegisterType() {
    engine::TypeRegistry::Component<RandomNavMesh>("RandomNavMesh")
        .Field("rectangleCenter", &RandomNavMesh::rectangleCenter)
        .Field("rectangleSize", &RandomNavMesh::rectangleSize)
        .Field("objectToSpawn", &RandomNavMesh::objectToSpawn);
}
