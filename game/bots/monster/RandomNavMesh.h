#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Picks random walkable points within an authored rectangle of the level, for spawning things there.
class RandomNavMesh : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "RandomNavMesh"; }

    // World position of the rectangle's centre; the points are drawn at its height.
    engine::Vector3 rectangleCenter{0.f};
    // Full extent in x and z (y is only counted in the projection distance), metres.
    engine::Vector3 rectangleSize{10.f, 0.f, 10.f};
    // What is spawned at the points.
    engine::Ref<engine::GameObject> objectToSpawn;

    // A point drawn uniformly within the rectangle, projected onto the navigation mesh (any area) within
    // the length of rectangleSize; the zero vector when the mesh is not that near.
    engine::Vector3 GetRandomPositionInRectangle() const;
};
