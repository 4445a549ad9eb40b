#include "engine/nav/internal/NavCrowd.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/nav/NavMesh.h"

namespace engine {

namespace {

// The crowd keeps at most this many polygons of a path; a longer path is followed in pieces.
constexpr int kCorridorPolygons = 256;
// Corners measured for the rest of a path: all that a corridor can have.
constexpr int kMeasuredCorners = kCorridorPolygons + 2;

constexpr unsigned char kSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                                    DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE |
                                    DT_CROWD_SEPARATION;

dtCrowdAgentParams ToDetour(const NavCrowd::AgentParams& params) {
    dtCrowdAgentParams detour{};
    detour.radius = std::max(params.radius, 0.f);
    detour.height = std::max(params.height, 0.01f);
    detour.maxAcceleration = std::max(params.maxAcceleration, 0.f);
    detour.maxSpeed = std::max(params.maxSpeed, 0.f);
    // Neighbours and walls within a few body widths shape the steering (Detour's suggested ranges).
    detour.collisionQueryRange = std::max(detour.radius * 12.f, 1.f);
    detour.pathOptimizationRange = std::max(detour.radius * 30.f, 1.f);
    detour.separationWeight = 2.f;
    detour.updateFlags = kSteering;
    detour.obstacleAvoidanceType = 0;
    detour.queryFilterType = 0;
    return detour;
}

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

std::unique_ptr<NavCrowd> NavCrowd::Create(NavMeshData& mesh, int capacity, float maxAgentRadius) {
    std::unique_ptr<NavCrowd> crowd(new NavCrowd(mesh));
    crowd->crowd_ = dtAllocCrowd();
    if (!crowd->crowd_ || !crowd->crowd_->init(capacity, maxAgentRadius, &mesh.Mesh())) return nullptr;
    crowd->capacity_ = capacity;
    // Medium-quality avoidance sampling: smooth enough for a handful of bots, cheap enough for dozens.
    dtObstacleAvoidanceParams avoidance = *crowd->crowd_->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd->crowd_->setObstacleAvoidanceParams(0, &avoidance);
    return crowd;
}

NavCrowd::~NavCrowd() {
    dtFreeCrowd(crowd_);
}

int NavCrowd::Add(const Vector3& position, const AgentParams& params) {
    const float at[3] = {position.x, position.y, position.z};
    const dtCrowdAgentParams detour = ToDetour(params);
    const int slot = crowd_->addAgent(at, &detour);
    if (slot < 0) return -1;
    if (crowd_->getAgent(slot)->state == DT_CROWDAGENT_STATE_INVALID) {
        crowd_->removeAgent(slot);
        return -1;
    }
    ++count_;
    return slot;
}

void NavCrowd::Remove(int slot) {
    if (slot < 0 || !crowd_->getAgent(slot)->active) return;
    crowd_->removeAgent(slot);
    --count_;
}

void NavCrowd::SetParams(int slot, const AgentParams& params) {
    const dtCrowdAgentParams detour = ToDetour(params);
    crowd_->updateAgentParameters(slot, &detour);
}

NavMeshPathStatus NavCrowd::SetTarget(int slot, NavPolyRef polygon, const Vector3& target, Vector3& pathEnd) {
    dtCrowdAgent* agent = crowd_->getEditableAgent(slot);
    dtNavMeshQuery& query = mesh_.Query();
    const dtQueryFilter& filter = mesh_.Filter(NavMesh::AllAreas);
    const float goal[3] = {target.x, target.y, target.z};
    dtPolyRef* path = mesh_.pathPolygons.data();
    int count = 0;
    const dtStatus status = query.findPath(agent->corridor.getFirstPoly(), polygon, agent->npos, goal,
                                           &filter, path, &count, NavMeshData::kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return NavMeshPathStatus::Invalid;

    const bool reachesGoal = path[count - 1] == polygon;
    // A corridor longer than the crowd keeps is cut; the crowd extends it towards the goal as the
    // agent nears its end, so the goal stays the crowd's target.
    const bool cut = count > kCorridorPolygons;
    if (cut) count = kCorridorPolygons;
    float end[3] = {goal[0], goal[1], goal[2]};
    if (cut || !reachesGoal) query.closestPointOnPoly(path[count - 1], goal, end, nullptr);

    agent->corridor.setCorridor(end, path, count);
    agent->boundary.reset();
    agent->partial = !reachesGoal;
    agent->targetRef = cut ? polygon : path[count - 1];
    std::copy(cut ? goal : end, (cut ? goal : end) + 3, agent->targetPos);
    agent->targetPathqRef = DT_PATHQ_INVALID;
    agent->targetReplan = false;
    agent->targetReplanTime = 0.f;
    agent->targetState = DT_CROWDAGENT_TARGET_VALID;

    pathEnd = reachesGoal ? target : ToVector(end);
    return reachesGoal ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
}

bool NavCrowd::MoveTarget(int slot, NavPolyRef polygon, const Vector3& target) {
    dtCrowdAgent* agent = crowd_->getEditableAgent(slot);
    if (agent->targetState != DT_CROWDAGENT_TARGET_VALID || agent->corridor.getLastPoly() != polygon ||
        agent->targetRef != polygon)
        return false;
    const float goal[3] = {target.x, target.y, target.z};
    agent->corridor.moveTargetPosition(goal, &mesh_.Query(), &mesh_.Filter(NavMesh::AllAreas));
    const float* moved = agent->corridor.getTarget();
    std::copy(moved, moved + 3, agent->targetPos);
    return true;
}

void NavCrowd::ClearTarget(int slot) {
    crowd_->resetMoveTarget(slot);
    // The crowd leaves the last desired velocity in place for agents without a target, and avoidance
    // would keep steering by it.
    dtCrowdAgent* agent = crowd_->getEditableAgent(slot);
    std::fill(agent->dvel, agent->dvel + 3, 0.f);
    agent->desiredSpeed = 0.f;
}

Vector3 NavCrowd::Position(int slot) const {
    return ToVector(crowd_->getAgent(slot)->npos);
}

Vector3 NavCrowd::Velocity(int slot) const {
    return ToVector(crowd_->getAgent(slot)->vel);
}

void NavCrowd::SetVelocity(int slot, const Vector3& velocity) {
    dtCrowdAgent* agent = crowd_->getEditableAgent(slot);
    agent->vel[0] = velocity.x;
    agent->vel[1] = 0.f;
    agent->vel[2] = velocity.z;
}

float NavCrowd::DistanceAlongPath(int slot) {
    dtCrowdAgent* agent = crowd_->getEditableAgent(slot);
    float corners[kMeasuredCorners * 3];
    unsigned char flags[kMeasuredCorners];
    dtPolyRef polygons[kMeasuredCorners];
    const int count = agent->corridor.findCorners(corners, flags, polygons, kMeasuredCorners, &mesh_.Query(),
                                                  &mesh_.Filter(NavMesh::AllAreas));
    Vector3 from = ToVector(agent->npos);
    float distance = 0.f;
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = ToVector(corners + 3 * i);
        distance += glm::distance(from, corner);
        from = corner;
    }
    // Should the corners run out, the straight line to the end stands in for the rest.
    if (count == 0 || !(flags[count - 1] & DT_STRAIGHTPATH_END))
        distance += glm::distance(from, ToVector(agent->corridor.getTarget()));
    return distance;
}

Vector3 NavCrowd::PathEnd(int slot) const {
    return ToVector(crowd_->getAgent(slot)->corridor.getTarget());
}

void NavCrowd::Update(float seconds) {
    crowd_->update(seconds, nullptr);
}

}  // namespace engine
