/*
 * Turns scene geometry or raw triangles into the single current navigation mesh and answers
 * position, ray and path queries against it. A build flattens its input into one list of
 * world-space vertices, triangles and areas, checks the settings and hands both to the builder;
 * the result, or null, then replaces the current mesh. Queries first snap their points to the mesh
 * and, for rays and paths, let Detour walk on from the polygons found. Ray and path queries write
 * into scratch buffers owned by the mesh data, so results are copied out before the next query
 * reuses them.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMeshQuery.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/internal/NavMeshBuilder.h"
#include "engine/nav/internal/NavMeshData.h"

namespace engine {

namespace {

// Query boxes wider than this would overflow Detour's tile arithmetic.
constexpr float kMaxSearchDistance = 100000.f;

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Every query starts from this value, so a failed search leaves infinity in the position and
// distance instead of a point that looks usable.
NavMeshHit NoHit() {
    const float infinity = std::numeric_limits<float>::infinity();
    NavMeshHit hit;
    hit.position = Vector3(infinity);
    hit.distance = infinity;
    return hit;
}

std::string Describe(const Component& component) {
    const GameObject& object = component.gameObject();
    const Scene* scene = object.GetScene();
    return fmt::format("'{}' in scene '{}'", object.Path(), scene ? scene->Name() : std::string());
}

// A build value out of its range is reported and replaced by the default.
float Checked(const std::string& where, const char* name, float value, float fallback, float min, float max,
              bool minIncluded) {
    // The lower bound can be strict: cellSize 0 fails against a minimum of 0, while agentRadius 0
    // passes. NaN fails either comparison.
    const bool above = minIncluded ? value >= min : value > min;
    if (std::isfinite(value) && above && value <= max) return value;
    Log::Error(fmt::format("NavMeshSettings {}: {} is {} but must be {} {} and at most {}; building with {}",
                           where, name, value, minIncluded ? "at least" : "above", min, max, fallback));
    return fallback;
}

// The result is filled by position, so these calls must keep the field order of
// NavMeshBuilder::Config. Two swapped floats would still compile.
NavMeshBuilder::Config ConfigFrom(const NavMeshSettings& settings, const std::string& where) {
    const NavMeshSettings defaults;
    return {
        Checked(where, "agentRadius", settings.agentRadius, defaults.agentRadius, 0.f, 100.f, true),
        Checked(where, "agentHeight", settings.agentHeight, defaults.agentHeight, 0.f, 100.f, false),
        Checked(where, "agentMaxClimb", settings.agentMaxClimb, defaults.agentMaxClimb, 0.f, 100.f, true),
        Checked(where, "agentMaxSlope", settings.agentMaxSlope, defaults.agentMaxSlope, 0.f, 90.f, true),
        Checked(where, "cellSize", settings.cellSize, defaults.cellSize, 0.f, 100.f, false),
        Checked(where, "cellHeight", settings.cellHeight, defaults.cellHeight, 0.f, 100.f, false),
    };
}

void AddBox(const NavMeshSource& source, const Matrix4& toWorld, unsigned char area,
            NavMeshBuilder::Input& input) {
    Vector3 size = source.size;
    // A negative extent still describes a box once its sign is dropped. A NaN or infinite one
    // describes none, so that source adds nothing to the input.
    if (!IsFinite(size) || size.x < 0.f || size.y < 0.f || size.z < 0.f) {
        Log::Error(
            fmt::format("NavMeshSource {}: the box size ({}, {}, {}) must be finite and not negative; {}",
                        Describe(source), size.x, size.y, size.z,
                        IsFinite(size) ? "using its absolute value" : "the source is left out"));
        if (!IsFinite(size)) return;
        size = glm::abs(size);
    }
    // Vertices are stored as three floats each: with 24 floats already present, this box starts at
    // vertex 8, and its corner numbers are shifted by that.
    const int first = static_cast<int>(input.vertices.size() / 3);
    // Corner 5 is binary 101, so it takes +x, -y and +z. With the centre at zero and size (2, 4,
    // 6) it lies at (1, -2, 3) before the transform.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local =
            source.center + 0.5f * Vector3(corner & 1 ? size.x : -size.x, corner & 2 ? size.y : -size.y,
                                           corner & 4 ? size.z : -size.z);
        const Vector3 world = Vector3(toWorld * Vector4(local, 1.f));
        input.vertices.insert(input.vertices.end(), {world.x, world.y, world.z});
    }
    // Corners are numbered by their sides: bit 0 is +x, bit 1 is +y, bit 2 is +z.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    // Each quad is split along the diagonal from its first to its third corner, and both halves
    // keep its winding. All six rows wind the same way round, so reordering a single row would
    // turn that face against the others.
    for (const auto& face : kFaces) {
        input.triangles.insert(input.triangles.end(), {first + face[0], first + face[1], first + face[2]});
        input.triangles.insert(input.triangles.end(), {first + face[0], first + face[2], first + face[3]});
        // One area per triangle keeps this list parallel to the triangles; the builder input
        // relies on the two matching.
        input.areas.insert(input.areas.end(), {area, area});
    }
}

void AddTriangles(const NavMeshSource& source, const Matrix4& toWorld, unsigned char area,
                  NavMeshBuilder::Input& input) {
    const int count = static_cast<int>(source.vertices.size());
    if (source.indices.size() % 3 != 0)
        Log::Error(
            fmt::format("NavMeshSource {}: {} indices is not three per triangle; the last {} are left out",
                        Describe(source), source.indices.size(), source.indices.size() % 3));
    const int first = static_cast<int>(input.vertices.size() / 3);
    // Unusable vertices are copied too, so that index i of the source is found at first + i.
    // Skipping one would shift every index after it.
    for (const Vector3& local : source.vertices) {
        const Vector3 world = Vector3(toWorld * Vector4(local, 1.f));
        input.vertices.insert(input.vertices.end(), {world.x, world.y, world.z});
    }
    int broken = 0;
    // Comparing t + 2 with the size stops before an incomplete triple: with 8 indices the loop
    // visits 0 and 3 and leaves out the last two. It also copes with an empty list, where size() -
    // 2 would wrap around.
    for (size_t t = 0; t + 2 < source.indices.size(); t += 3) {
        const int a = source.indices[t], b = source.indices[t + 1], c = source.indices[t + 2];
        // The range test has to come first, because it guards the access to the vertex.
        const auto usable = [&](int i) { return i >= 0 && i < count && IsFinite(source.vertices[i]); };
        if (!usable(a) || !usable(b) || !usable(c)) {
            ++broken;
            continue;
        }
        // The index and area lists grow together here, so a skipped triangle leaves no gap in
        // either.
        input.triangles.insert(input.triangles.end(), {first + a, first + b, first + c});
        input.areas.push_back(area);
    }
    if (broken > 0)
        Log::Error(fmt::format(
            "NavMeshSource {}: {} triangles name a vertex that is missing or not finite (there are "
            "{} vertices); they are left out",
            Describe(source), broken, count));
}

void AddSource(const NavMeshSource& source, NavMeshBuilder::Input& input) {
    unsigned char area = static_cast<unsigned char>(NavMesh::WalkableArea);
    // This flag wins over the area number, which is not even checked when it is set. Area 0 still
    // sends the geometry to the builder, as an obstacle.
    if (source.notWalkable) {
        area = 0;
    } else if (source.area >= 1 && source.area <= NavMesh::MaxArea) {
        area = static_cast<unsigned char>(source.area);
    } else {
        // The walkable area assigned at the top stands, so this branch only has to report the
        // problem.
        Log::Error(
            fmt::format("NavMeshSource {}: area {} is not between 1 and {}; using the walkable area {}",
                        Describe(source), source.area, NavMesh::MaxArea, NavMesh::WalkableArea));
    }
    const Matrix4 toWorld = source.transform().LocalToWorldMatrix();
    if (source.shape == NavMeshSourceShape::Box) {
        AddBox(source, toWorld, area, input);
    } else {
        AddTriangles(source, toWorld, area, input);
    }
}

// Ownership of the new mesh moves to NavMeshData; null means there is no mesh. Both builds and
// Clear change the current mesh through here.
void Replace(std::unique_ptr<NavMeshData> data) {
    NavMeshData::SetCurrent(std::move(data));
}

}  // namespace

bool NavMesh::Build(Scene& scene) {
    std::vector<NavMeshSource*> sources;
    std::vector<NavMeshSettings*> settings;
    // Sources are skipped when disabled, but settings are collected whether enabled or not. With
    // several settings the first one met in root order is used.
    for (GameObject* root : scene.RootObjects()) {
        for (NavMeshSource* source : root->GetComponentsInChildren<NavMeshSource>())
            if (source->IsEnabled()) sources.push_back(source);
        for (NavMeshSettings* found : root->GetComponentsInChildren<NavMeshSettings>())
            settings.push_back(found);
    }
    // A scene without sources must also drop the mesh of the previous scene, or queries would go
    // on answering from it.
    if (sources.empty()) {
        Replace(nullptr);
        return false;
    }
    if (settings.size() > 1)
        Log::Warning(
            fmt::format("Scene '{}' has {} NavMeshSettings; the navigation mesh is built with the one on {}",
                        scene.Name(), settings.size(), Describe(*settings.front())));
    NavMeshBuilder::Input input;
    for (const NavMeshSource* source : sources)
        AddSource(*source, input);
    // This has to outlive the reference below, which may be bound to it.
    const NavMeshSettings defaults;
    const NavMeshSettings& used = settings.empty() ? defaults : *settings.front();
    const std::string where = fmt::format("scene '{}'", scene.Name());
    const auto config = ConfigFrom(used, settings.empty() ? where : Describe(used));
    // There is one area per triangle, so an empty list means that no source gave a usable
    // triangle. The mesh is then cleared without calling the builder.
    Replace(input.areas.empty() ? nullptr : NavMeshBuilder::Build(input, config, where));
    return HasData();
}

// Where Build leaves out bad parts and carries on, this refuses the whole input at the first
// problem found.
bool NavMesh::BuildFromTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                                 const std::vector<int>& areas, const NavMeshSettings& settings) {
    const char* where = "NavMesh::BuildFromTriangles";
    const size_t triangles = indices.size() / 3;
    std::string problem;
    // The order matters: the triangle count compared with the areas only means something once the
    // indices are known to divide by three.
    if (indices.size() % 3 != 0) {
        problem = fmt::format("{} indices is not three per triangle", indices.size());
    } else if (areas.size() != triangles) {
        problem = fmt::format("{} areas for {} triangles", areas.size(), triangles);
    } else if (std::any_of(indices.begin(), indices.end(),
                           [&](int i) { return i < 0 || static_cast<size_t>(i) >= vertices.size(); })) {
        problem = fmt::format("an index is outside the {} vertices", vertices.size());
    } else if (std::any_of(areas.begin(), areas.end(), [](int a) { return a < 0 || a > MaxArea; })) {
        problem = fmt::format("an area is not between 0 and {}", MaxArea);
    } else if (!std::all_of(vertices.begin(), vertices.end(), IsFinite)) {
        problem = "a vertex is not finite";
    }
    // Returning before Replace keeps the previous mesh current, so false here does not mean that
    // HasData is false.
    if (!problem.empty()) {
        Log::Error(fmt::format("{}: {}; the mesh is not built", where, problem));
        return false;
    }
    NavMeshBuilder::Input input;
    input.vertices.reserve(vertices.size() * 3);
    for (const Vector3& v : vertices)
        input.vertices.insert(input.vertices.end(), {v.x, v.y, v.z});
    input.triangles = indices;
    // Narrowing to the builder's area type loses nothing, since the values were checked to be 0 to
    // MaxArea.
    input.areas.assign(areas.begin(), areas.end());
    const auto config = ConfigFrom(settings, where);
    // Valid input without triangles clears the mesh and returns false.
    Replace(triangles == 0 ? nullptr : NavMeshBuilder::Build(input, config, where));
    return HasData();
}

void NavMesh::Clear() {
    Replace(nullptr);
}

bool NavMesh::HasData() {
    return NavMeshData::Current() != nullptr;
}

int NavMesh::PolygonCount() {
    const NavMeshData* data = NavMeshData::Current();
    return data ? data->PolygonCount() : 0;
}

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit) {
    hit = NoHit();
    NavMeshData* data = NavMeshData::Current();
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (!data || !IsFinite(point) || !(maxDistance >= 0.f)) return false;
    // Only the search box is limited; the distance test below still uses the caller's value, so an
    // infinite maxDistance is accepted.
    const float reach = std::min(maxDistance, kMaxSearchDistance);
    NavPolyRef polygon = 0;
    Vector3 nearest;
    // The small minimum keeps the box from collapsing to nothing when maxDistance is 0.
    if (!data->FindNearest(point, Vector3(std::max(reach, 1e-3f)), areaMask, polygon, nearest)) return false;
    const float distance = glm::distance(point, nearest);
    // The box reaches further at its corners than along its axes. With maxDistance 1, a point
    // offset by (0.9, 0, 0.9) is inside it but about 1.27 away, and is rejected here.
    if (distance > maxDistance) return false;
    hit.position = nearest;
    hit.normal = Vectors::Up;
    hit.distance = distance;
    hit.mask = data->AreaMaskOf(polygon);
    hit.hit = true;
    return true;
}

bool NavMesh::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) {
    hit = NoHit();
    NavMeshData* data = NavMeshData::Current();
    NavPolyRef startPolygon = 0;
    Vector3 start;
    // FindNearest runs last, once the mesh pointer and both points have passed. When any of these
    // fails, the mask keeps the value from NoHit, as no polygon is known.
    if (!data || !IsFinite(from) || !IsFinite(to) ||
        !data->FindNearest(from, data->QueryExtents(), areaMask, startPolygon, start)) {
        hit.position = from;
        hit.distance = 0.f;
        hit.hit = true;
        return true;
    }
    dtNavMeshQuery& query = data->Query();
    const dtQueryFilter& filter = data->Filter(areaMask);
    const float begin[3] = {start.x, start.y, start.z};
    const float end[3] = {to.x, to.y, to.z};
    float t = 0.f;
    float normal[3] = {0.f, 0.f, 0.f};
    int count = 0;
    NavPolyRef* visited = data->pathPolygons.data();
    // A ray that fails or visits no polygon counts as stopped at its start. The code below relies
    // on count being at least 1.
    if (dtStatusFailed(query.raycast(startPolygon, begin, end, &filter, &t, normal, visited, &count,
                                     NavMeshData::kMaxPathPolygons)) ||
        count == 0) {
        hit.position = start;
        hit.distance = 0.f;
        hit.mask = data->AreaMaskOf(startPolygon);
        hit.hit = true;
        return true;
    }
    // Detour gives t as the fraction of the way to the end, or FLT_MAX when nothing stops the ray.
    // From x = 2 towards x = 10 with t = 0.25, the ray stops at x = 4.
    const bool blocked = t < 1.f;
    const Vector3 flat = blocked ? start + (to - start) * t : to;
    // The ray runs over the mesh: its points take the height of the polygon they lie in.
    const float at[3] = {flat.x, flat.y, flat.z};
    // Starts as the flat point, so the position stays defined even if the height lookup fails.
    float onMesh[3] = {at[0], at[1], at[2]};
    query.closestPointOnPoly(visited[count - 1], at, onMesh, nullptr);
    hit.position = Vector3(onMesh[0], onMesh[1], onMesh[2]);
    hit.normal = blocked ? Vector3(normal[0], normal[1], normal[2]) : Vectors::Zero;
    // Measured from the snapped start, not from the point the caller passed in.
    hit.distance = glm::distance(start, hit.position);
    hit.mask = data->AreaMaskOf(visited[count - 1]);
    hit.hit = blocked;
    return blocked;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    NavMeshData* data = NavMeshData::Current();
    if (!data || !IsFinite(from) || !IsFinite(to)) return false;
    NavPolyRef startPolygon = 0, endPolygon = 0;
    Vector3 start, goal;
    // Both ends are snapped with the same area mask that filters the search, so the path cannot
    // start or end in an excluded area.
    if (!data->FindNearest(from, data->QueryExtents(), areaMask, startPolygon, start) ||
        !data->FindNearest(to, data->QueryExtents(), areaMask, endPolygon, goal))
        return false;
    dtNavMeshQuery& query = data->Query();
    const dtQueryFilter& filter = data->Filter(areaMask);
    const float begin[3] = {start.x, start.y, start.z};
    const float wanted[3] = {goal.x, goal.y, goal.z};
    float end[3] = {goal.x, goal.y, goal.z};
    NavPolyRef* polygons = data->pathPolygons.data();
    int count = 0;
    if (dtStatusFailed(query.findPath(startPolygon, endPolygon, begin, wanted, &filter, polygons, &count,
                                      NavMeshData::kMaxPathPolygons)) ||
        count == 0)
        return false;
    // When the goal cannot be reached, Detour returns the way to the polygon nearest to it. The
    // last polygon therefore tells the cases apart, and a partial path gets its end moved into
    // that polygon.
    const bool complete = polygons[count - 1] == endPolygon;
    if (!complete) query.closestPointOnPoly(polygons[count - 1], wanted, end, nullptr);
    int corners = 0;
    // Three floats in cornerPoints belong to each flag, so the number of flags is the limit in
    // corners.
    const int maxCorners = static_cast<int>(data->cornerFlags.size());
    if (dtStatusFailed(query.findStraightPath(begin, end, polygons, count, data->cornerPoints.data(),
                                              data->cornerFlags.data(), nullptr, &corners, maxCorners)))
        return false;
    // Corners are appended only after every query has succeeded, so a failed call adds none.
    for (int i = 0; i < corners; ++i) {
        const float* p = data->cornerPoints.data() + 3 * i;
        path.corners.emplace_back(p[0], p[1], p[2]);
    }
    path.status = complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return true;
}

float NavMesh::PathLength(const NavMeshPath& path) {
    float length = 0.f;
    // Starting at 1 skips paths of zero or one corner. Corners (0,0,0), (3,0,4) and (3,0,6) give 5
    // + 2 = 7.
    for (size_t i = 1; i < path.corners.size(); ++i)
        length += glm::distance(path.corners[i - 1], path.corners[i]);
    return length;
}

}  // namespace engine
