/*
 * Owns a Detour mesh with its query, filter and path buffers, and keeps the one mesh that is
 * current. Create builds the whole set or returns null, and SetCurrent swaps a set in and moves
 * the agents over to it. Lookups share one query and one filter, so the mask given to the latest
 * call is the one in force.
 */
#include "engine/nav/internal/NavMeshData.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <limits>
#include <type_traits>

#include "engine/core/StaticReset.h"
#include "engine/nav/internal/NavAgents.h"

namespace engine {

// References of both types are handed to Detour interchangeably, and dtPolyRef is 32 or 64 bits
// wide depending on how Detour is configured.
static_assert(std::is_same_v<NavPolyRef, dtPolyRef>, "NavPolyRef must be Detour's polygon reference");

namespace {

// Enough for a level's worth of rooms; a search that runs out ends as a partial path.
constexpr int kQueryNodes = 4096;

std::unique_ptr<NavMeshData>& Holder() {
    static Static<std::unique_ptr<NavMeshData>> current;
    return *current;
}

// Keeps the polygon whose closest point is nearest in straight-line distance. Detour's own nearest
// search ranks points over a polygon by height less the climb, which can prefer a farther floor.
class NearestPolygon final : public dtPolyQuery {
  public:
    NearestPolygon(const dtNavMeshQuery& query, const float* center) : query_(query), center_(center) {}

    // Detour may deliver the polygons in several batches, so the best result lives in members and
    // carries over. Distances stay squared: a floor 1 m below scores 1, one 0.5 m above scores
    // 0.25 and wins. On a tie the first one stays.
    void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], center_, closest, nullptr))) continue;
            const float dx = closest[0] - center_[0], dy = closest[1] - center_[1],
                        dz = closest[2] - center_[2];
            const float distance = dx * dx + dy * dy + dz * dz;
            if (distance < best) {
                best = distance;
                polygon = refs[i];
                std::copy(closest, closest + 3, point);
            }
        }
    }

    float best = std::numeric_limits<float>::infinity();
    dtPolyRef polygon = 0;
    float point[3] = {0.f, 0.f, 0.f};

  private:
    const dtNavMeshQuery& query_;
    const float* center_;
};

}  // namespace

std::unique_ptr<NavMeshData> NavMeshData::Create(unsigned char* tileData, int tileSize, Agent agent) {
    std::unique_ptr<NavMeshData> data(new NavMeshData());
    data->agent_ = agent;
    data->mesh_ = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh frees the tile once init succeeds; this is why the later
    // failure return does not free it.
    if (!data->mesh_ || dtStatusFailed(data->mesh_->init(tileData, tileSize, DT_TILE_FREE_DATA))) {
        dtFree(tileData);  // the mesh did not take it
        return nullptr;
    }
    data->query_ = dtAllocNavMeshQuery();
    if (!data->query_ || dtStatusFailed(data->query_->init(data->mesh_, kQueryNodes))) return nullptr;
    data->filter_ = std::make_unique<dtQueryFilter>();
    data->pathPolygons.resize(kMaxPathPolygons);
    // Three floats per corner, with room for the start and end points besides one corner per
    // polygon.
    data->cornerPoints.resize(3 * (kMaxPathPolygons + 2));
    data->cornerFlags.resize(kMaxPathPolygons + 2);
    return data;
}

NavMeshData::~NavMeshData() {
    // The query points into the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

NavMeshData* NavMeshData::Current() {
    return Holder().get();
}

void NavMeshData::SetCurrent(std::unique_ptr<NavMeshData> data) {
    // The crowd refers to the old mesh and has to go before that mesh is destroyed; agents can be
    // placed only once the new one is current.
    NavAgents::DropCrowd();
    Holder() = std::move(data);
    NavAgents::PlaceAll();
}

// The reference is to the one shared filter, so the next call changes it. Detour flags have 16
// bits, hence the cut: a mask of -1 admits every area, 5 admits areas 1 and 3, and 0 admits none.
const dtQueryFilter& NavMeshData::Filter(int areaMask) {
    filter_->setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter_->setExcludeFlags(0);
    return *filter_;
}

int NavMeshData::PolygonCount() const {
    const dtNavMesh& mesh = *mesh_;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) count += tile->header->polyCount;
    return count;
}

// The box selects polygons by their bounds, so the nearest point itself can lie outside it. On
// false, both outputs keep their old values.
bool NavMeshData::FindNearest(const Vector3& point, const Vector3& halfExtents, int areaMask,
                              NavPolyRef& polygon, Vector3& nearest) {
    const float center[3] = {point.x, point.y, point.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    NearestPolygon search(*query_, center);
    if (dtStatusFailed(query_->queryPolygons(center, extents, &Filter(areaMask), &search)) || !search.polygon)
        return false;
    polygon = search.polygon;
    nearest = Vector3(search.point[0], search.point[1], search.point[2]);
    return true;
}

Vector3 NavMeshData::QueryExtents() const {
    // The floors keep the search usable for tiny agents: radius 0.5 and height 2 give (1, 2, 1),
    // while radius 0.1 and height 0.5 give (0.5, 1, 0.5).
    const float across = std::max(2.f * agent_.radius, 0.5f);
    return {across, std::max(agent_.height, 1.f), across};
}

int NavMeshData::AreaMaskOf(NavPolyRef polygon) const {
    unsigned char area = 0;
    // Area 0 has no mask bit and would shift by -1; area 3 gives 4.
    if (dtStatusFailed(mesh_->getPolyArea(polygon, &area)) || area == 0) return 0;
    return 1 << (area - 1);
}

}  // namespace engine
