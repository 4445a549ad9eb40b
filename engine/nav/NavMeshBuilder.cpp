/*
 * Turns world-space triangles into a packed Detour mesh through Recast's voxel pipeline. Build
 * sizes the grid, rasterises the triangles with the areas SlopeLimitedAreas leaves walkable,
 * filters and erodes the result, then traces regions into contours, polygons and detail heights.
 * The packed tile goes to NavMeshData::Create, which takes ownership of it. One BuildContext runs
 * through the Recast calls and collects their errors, so that the message logged for a failed
 * stage can say why; the result is then null.
 */
#include "engine/nav/internal/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/internal/NavMeshData.h"

namespace engine {

namespace {

// Beyond this many voxel columns a build takes too long and too much memory for a phone.
constexpr long long kMaxColumns = 4096LL * 4096LL;
// Detour refuses to pack polygons with more vertices than its own limit, DT_VERTS_PER_POLYGON,
// which is also 6.
constexpr int kVertsPerPolygon = 6;

// Keeps Recast's error messages for our own report.
class BuildContext final : public rcContext {
  public:
    // The base constructor switches logging and timing on together; only the log is wanted here.
    BuildContext() : rcContext(true) { enableTimer(false); }
    std::string errors;

  protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category != RC_LOG_ERROR) return;
        if (!errors.empty()) errors += "; ";
        errors.append(message, static_cast<size_t>(length));
    }
};

// The free function is a template argument, so the deleter holds no state and every early return
// in Build releases what was allocated so far.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Walkable triangles keep their area where they are flat enough, seen from either side; the rest only block.
std::vector<unsigned char> SlopeLimitedAreas(const NavMeshBuilder::Input& input, float maxSlopeDegrees) {
    // A unit normal's vertical part is the cosine of the slope: at 45 degrees minUp is about
    // 0.707, and a face rising 2 m per metre has 1/sqrt(5), about 0.447, so it loses its area.
    const float minUp = std::cos(glm::radians(maxSlopeDegrees));
    std::vector<unsigned char> areas = input.areas;
    const float* v = input.vertices.data();
    for (size_t t = 0; t < areas.size(); ++t) {
        if (areas[t] == 0) continue;
        const float* a = v + 3 * input.triangles[3 * t];
        const float* b = v + 3 * input.triangles[3 * t + 1];
        const float* c = v + 3 * input.triangles[3 * t + 2];
        const float e0[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const float e1[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const float n[3] = {e0[1] * e1[2] - e0[2] * e1[1], e0[2] * e1[0] - e0[0] * e1[2],
                            e0[0] * e1[1] - e0[1] * e1[0]};
        const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        // The length test comes first to keep a triangle with no surface out of the division. The
        // absolute value makes the winding irrelevant. Area 0 does not remove the triangle: it is
        // still rasterised, as an obstacle.
        if (length < 1e-12f || std::fabs(n[1]) / length < minUp) areas[t] = 0;
    }
    return areas;
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const Input& input, const Config& config,
                                                   const std::string& where) {
    BuildContext context;
    // Reads the context by reference, so the message includes whatever Recast has logged up to the
    // moment of the call.
    const auto fail = [&](const char* step) {
        Log::Error(fmt::format("Navigation mesh of {}: the build failed at {}{}{}", where, step,
                               context.errors.empty() ? "" : ": ", context.errors));
        return nullptr;
    };
    const int vertexCount = static_cast<int>(input.vertices.size() / 3);
    const int triangleCount = static_cast<int>(input.areas.size());

    rcConfig cfg{};
    cfg.cs = config.cellSize;
    cfg.ch = config.cellHeight;
    cfg.walkableSlopeAngle = config.agentMaxSlope;
    // Sizes become whole cells, rounded to the strict side: headroom and radius up, climb down.
    // With 0.15 m cells, a height of 2 m gives 14, a climb of 0.4 m gives 2 and a radius of 0.5 m
    // gives 4.
    cfg.walkableHeight = static_cast<int>(std::ceil(config.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(config.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(config.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region limits count cells, not metres, so they shrink with the cell size: at 0.1 m, 64 cells
    // are 0.64 square metres and 400 cells are 4.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kVertsPerPolygon;
    cfg.detailSampleDist = cfg.cs * 6.f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(input.vertices.data(), vertexCount, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Checked before anything is allocated. The product is taken in 64 bits because two int sides
    // can overflow. The limit per side is separate, since Recast's polygon mesh stores vertex
    // coordinates in 16 bits: a strip of 70000 x 10 cells passes the first test and fails the
    // second.
    if (static_cast<long long>(cfg.width) * cfg.height > kMaxColumns || cfg.width > 0xffff ||
        cfg.height > 0xffff) {
        Log::Error(fmt::format(
            "Navigation mesh of {}: the level spans {:.0f} x {:.0f} m, {} x {} cells of {} m; "
            "that is too many to build. Raise the NavMeshSettings cellSize.",
            where, cfg.bmax[0] - cfg.bmin[0], cfg.bmax[2] - cfg.bmin[2], cfg.width, cfg.height, cfg.cs));
        return nullptr;
    }

    Heightfield solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("the height field");
    const std::vector<unsigned char> areas = SlopeLimitedAreas(input, config.agentMaxSlope);
    if (!rcRasterizeTriangles(&context, input.vertices.data(), vertexCount, input.triangles.data(),
                              areas.data(), triangleCount, *solid, cfg.walkableClimb))
        return fail("rasterising the triangles");
    // The order matters: this filter can make low obstacles walkable again, and would undo the
    // ledge filter if it ran after it. The next two only take walkable spans away.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
        return fail("the compact height field");
    // The compact field holds its own copy of the spans, so the larger structure can go before the
    // next stages allocate.
    solid.reset();
    // Shrinks the floor by the agent's radius before regions are formed, so the finished polygons
    // cover where an agent's centre may be, and paths can treat it as a point.
    if (!rcErodeWalkableArea(&context, cfg.walkableRadius, *compact))
        return fail("eroding by the agent radius");
    // rcBuildRegions grows its regions from this distance field, so it has to be computed first,
    // and after the erosion that changes the floor.
    if (!rcBuildDistanceField(&context, *compact)) return fail("the distance field");
    if (!rcBuildRegions(&context, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("the regions");

    ContourSet contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return fail("the contours");
    PolyMesh polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, cfg.maxVertsPerPoly, *polygons))
        return fail("the polygons");
    // Samples heights from the compact field, which therefore has to live until here.
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail))
        return fail("the detail heights");
    // Every stage can succeed and still leave nothing, for instance in a corridor narrower than
    // twice the radius. That is reported as a warning about the level, not as a failed build.
    if (polygons->npolys == 0) {
        Log::Warning(
            fmt::format("Navigation mesh of {}: no walkable floor is left once the agent's radius ({} m) and "
                        "height ({} m) are taken into account; agents cannot move there",
                        where, config.agentRadius, config.agentHeight));
        return nullptr;
    }
    // Recast leaves the flags at zero, and Detour's filter passes only polygons that share a flag
    // with the mask. Without this step no query would find anything.
    for (int i = 0; i < polygons->npolys; ++i) {
        const int area = polygons->areas[i];
        polygons->flags[i] =
            area >= 1 && area <= NavMesh::MaxArea ? static_cast<unsigned short>(NavMesh::AreaMask(area)) : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in metres again, unlike the cell counts in cfg.
    params.walkableHeight = config.agentHeight;
    params.walkableRadius = config.agentRadius;
    params.walkableClimb = config.agentMaxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* tile = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tile, &tileSize))
        return fail("packing the mesh (it has too many vertices; raise the cellSize or split the level)");
    // Create owns the tile from here on, whether it succeeds or not, so nothing is freed on the
    // failure path below.
    auto data =
        NavMeshData::Create(tile, tileSize, {config.agentRadius, config.agentHeight, config.agentMaxClimb});
    if (!data) return fail("loading the mesh into Detour");
    return data;
}

}  // namespace engine
