#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// A polygon of the mesh (Detour's polygon reference).
using NavPolyRef = unsigned int;

// The built mesh with its query object and scratch buffers: one instance, owned by NavMesh, reached
// through Current(). Internal to engine/nav.
class NavMeshData {
  public:
    // The mesh's own build values that queries need.
    struct Agent {
        float radius;
        float height;
        float maxClimb;
    };
    // Takes Detour tile data made by dtCreateNavMeshData (freed with the mesh). Null when Detour
    // refuses it.
    static std::unique_ptr<NavMeshData> Create(unsigned char* tileData, int tileSize, Agent agent);
    ~NavMeshData();

    static NavMeshData* Current();
    static void SetCurrent(std::unique_ptr<NavMeshData> data);

    dtNavMesh& Mesh() { return *mesh_; }
    dtNavMeshQuery& Query() { return *query_; }
    const dtQueryFilter& Filter(int areaMask);
    const Agent& AgentSize() const { return agent_; }
    int PolygonCount() const;

    // The nearest mesh point to `point` inside the box of `halfExtents` around it, by straight-line
    // distance. False when the box holds no polygon of the mask.
    bool FindNearest(const Vector3& point, const Vector3& halfExtents, int areaMask, NavPolyRef& polygon,
                     Vector3& nearest);
    // How far from the mesh a query's start or end may lie: about the agent's size.
    Vector3 QueryExtents() const;
    int AreaMaskOf(NavPolyRef polygon) const;

    // Room for one path query's polygons and corners, reused by every query.
    static constexpr int kMaxPathPolygons = 1024;
    std::vector<NavPolyRef> pathPolygons;
    std::vector<float> cornerPoints;
    std::vector<unsigned char> cornerFlags;

  private:
    NavMeshData() = default;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    Agent agent_{};
};

}  // namespace engine
