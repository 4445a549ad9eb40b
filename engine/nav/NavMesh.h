#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMeshSettings;
class Scene;

// The navigation mesh of the loaded level: built once from the level's static geometry when its scene
// loads, then queried by bots and moved over by agents. There is one at a time; it is cleared at
// engine shutdown. Areas are numbered 1..16 (1 is the walkable floor); an area mask has bit a - 1 set
// for area a. Main thread only.
class NavMesh {
  public:
    static constexpr int AllAreas = -1;
    static constexpr int WalkableArea = 1;
    static constexpr int MaxArea = 16;
    // 0 for a number outside 1..16.
    static constexpr int AreaMask(int area) { return area >= 1 && area <= MaxArea ? 1 << (area - 1) : 0; }

    // Replaces the mesh with one built from every active NavMeshSource of `scene`, with the scene's
    // NavMeshSettings (or the defaults). A scene without sources leaves no mesh. False when no mesh
    // resulted; content problems are logged with the object that has them.
    static bool Build(Scene& scene);
    // Replaces the mesh with one built from world-space triangles: three indices per triangle and one
    // area per triangle (0: an obstacle, 1..16: walkable of that area where flat enough).
    static bool BuildFromTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                                   const std::vector<int>& areas, const NavMeshSettings& settings);
    static void Clear();
    static bool HasData();
    static int PolygonCount();

    // The nearest point of the mesh (areas in `areaMask`) within `maxDistance` metres of `point`.
    // False, with the point at infinity in hit.position, when there is none.
    static bool SamplePosition(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit);
    // Walks a ray over the mesh from the mesh point under `from` towards `to`. True when the mesh's
    // edge stops it (hit.position at the edge); false when it reaches `to` (hit.position there, on the
    // mesh). A start off the mesh counts as stopped at once.
    static bool Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask);
    // The path between the mesh points under `from` and `to`. True for a complete or partial path.
    static bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path);
    // Sum of the distances between consecutive corners; 0 with fewer than two.
    static float PathLength(const NavMeshPath& path);
};

}  // namespace engine
