#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class NavMeshSourceShape { Box, Triangles };

void RegisterNavMeshSourceShape();

// Static level geometry that the navigation mesh is built from, in the object's local space: a box or
// a triangle list. Its upward-facing surfaces become walkable (of `area`) where they are flat enough and
// have headroom; an obstacle (`notWalkable`) only blocks, carving its footprint out of the floor below.
// Read once, when the scene loads: moving it later does not change the mesh.
class NavMeshSource : public Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "NavMeshSource"; }

    NavMeshSourceShape shape = NavMeshSourceShape::Box;
    Vector3 size{1.f, 1.f, 1.f};  // box, local metres
    Vector3 center{0.f, 0.f, 0.f};
    std::vector<Vector3> vertices;  // triangles, local space; either winding counts
    std::vector<int> indices;       // three per triangle
    int area = 1;                   // 1..16; area a answers to area mask bit 1 << (a - 1)
    bool notWalkable = false;
};

}  // namespace engine
