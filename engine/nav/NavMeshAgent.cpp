/*
 * Ties a game object to its agent in the crowd and keeps the state of its current path. A
 * destination is snapped to the mesh, then either nudges the existing target or plans a new path,
 * after which the remaining distance is refreshed. Moving the agent by hand replaces it in the
 * crowd, so its slot can change and its path has to be dropped or planned again. A negative slot
 * means there is no crowd agent, and the public methods then fail or fall back to the object's
 * transform or to zero.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/internal/NavAgents.h"
#include "engine/nav/internal/NavCrowd.h"
#include "engine/nav/internal/NavMeshData.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

// Destinations closer than this to the current one are the same destination: bots that repeat their
// request every frame neither replan nor restart after arriving.
constexpr float kSameDestination = 1e-3f;

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

bool NavMeshAgent::SetDestination(const Vector3& point) {
    NavMeshData* mesh = NavMeshData::Current();
    NavCrowd* crowd = NavAgents::Crowd();
    if (motion_.slot < 0 || !mesh || !crowd || !IsActiveAndEnabled() || !IsFinite(point)) return false;
    NavPolyRef polygon = 0;
    Vector3 target;
    if (!mesh->FindNearest(point, SearchExtents(), NavMesh::AllAreas, polygon, target)) return false;
    // Both points are already snapped to the mesh. The path is kept after arrival, so repeating a
    // reached destination also ends here.
    if (motion_.hasPath && glm::distance(target, motion_.destination) < kSameDestination) return true;
    // Shifting the target within the corridor's last polygon is cheaper than a search. MoveTarget
    // refuses any other polygon, and the call then falls through to a full plan.
    if (motion_.hasPath && !motion_.arrived && motion_.pathStatus == NavMeshPathStatus::Complete &&
        crowd->MoveTarget(motion_.slot, polygon, target)) {
        motion_.destination = motion_.pathEnd = target;
        RefreshRemaining();
        return true;
    }
    return PlanTo(target, polygon);
}

Vector3 NavMeshAgent::Destination() const {
    return motion_.hasPath ? motion_.destination : NextPosition();
}

bool NavMeshAgent::Warp(const Vector3& position) {
    // Place must succeed before the path is dropped: when no mesh is near the position, the agent
    // keeps both its place and its path.
    if (!IsActiveAndEnabled() || !IsFinite(position) || !Place(position, true)) return false;
    ForgetPath();
    return true;
}

void NavMeshAgent::ResetPath() {
    ForgetPath();
}

Vector3 NavMeshAgent::Velocity() const {
    NavCrowd* crowd = NavAgents::Crowd();
    return motion_.slot >= 0 && crowd ? crowd->Velocity(motion_.slot) : Vectors::Zero;
}

void NavMeshAgent::SetVelocity(const Vector3& velocity) {
    NavCrowd* crowd = NavAgents::Crowd();
    // The crowd keeps only the horizontal part of the velocity.
    if (motion_.slot >= 0 && crowd && IsFinite(velocity)) crowd->SetVelocity(motion_.slot, velocity);
}

float NavMeshAgent::RemainingDistance() const {
    return motion_.hasPath ? motion_.remaining : 0.f;
}

Vector3 NavMeshAgent::NextPosition() const {
    NavCrowd* crowd = NavAgents::Crowd();
    if (motion_.slot >= 0 && crowd) return crowd->Position(motion_.slot);
    // Without a crowd agent the mesh position is worked back from the object, the reverse of
    // WriteTransform.
    return transform().Position() - Vectors::Up * baseOffset;
}

NavMeshAgent::~NavMeshAgent() {
    // Normally gone since OnDisable; never leave a dangling agent behind in the crowd.
    NavAgents::Unregister(*this);
}

void NavMeshAgent::OnEnable() {
    NavAgents::Register(*this);
}

void NavMeshAgent::OnDisable() {
    NavAgents::Unregister(*this);
}

Vector3 NavMeshAgent::SearchExtents() const {
    // Small agents still search at least one metre: radius 0.3 gives 1, radius 0.8 gives 1.6.
    const float across = std::max(2.f * radius, 1.f);
    return {across, std::max(height, 1.f), across};
}

void NavMeshAgent::ForgetPath() {
    // The crowd is told before hasPath is cleared, because this test depends on it. Destination
    // and pathEnd keep old values, which count only while hasPath is set.
    if (motion_.slot >= 0 && motion_.hasPath)
        if (NavCrowd* crowd = NavAgents::Crowd()) crowd->ClearTarget(motion_.slot);
    motion_.hasPath = false;
    motion_.arrived = false;
    motion_.remaining = 0.f;
    motion_.pathStatus = NavMeshPathStatus::Complete;
}

bool NavMeshAgent::Place(const Vector3& position, bool writeTransform) {
    NavMeshData* mesh = NavMeshData::Current();
    NavPolyRef polygon = 0;
    Vector3 nearest;
    if (!mesh || !IsFinite(position) ||
        !mesh->FindNearest(position, SearchExtents(), NavMesh::AllAreas, polygon, nearest))
        return false;
    // The agent is removed and added again rather than moved, so its velocity and crowd target are
    // not carried over. The slot is reset before AddToCrowd so that it never names a removed
    // agent.
    if (motion_.slot >= 0) {
        NavAgents::Crowd()->Remove(motion_.slot);
        motion_.slot = -1;
    }
    motion_.slot = NavAgents::AddToCrowd(*this, nearest);
    if (motion_.slot < 0) {
        ForgetPath();
        return false;
    }
    if (writeTransform && updatePosition) {
        WriteTransform(NavAgents::Crowd()->Position(motion_.slot));
    } else {
        // The object stays where it is, and its present position is recorded as already accounted
        // for.
        motion_.lastWritten = transform().Position();
    }
    return true;
}

// Needs a valid slot and the polygon that target was snapped to. On Invalid nothing has changed
// yet, neither here nor in the crowd, so an earlier path continues.
bool NavMeshAgent::PlanTo(const Vector3& target, unsigned int polygon) {
    Vector3 end;
    const NavMeshPathStatus status = NavAgents::Crowd()->SetTarget(motion_.slot, polygon, target, end);
    if (status == NavMeshPathStatus::Invalid) return false;
    motion_.destination = target;
    // For a partial path this differs from the destination: it is the reachable point where the
    // path stops.
    motion_.pathEnd = end;
    motion_.hasPath = true;
    motion_.arrived = false;
    motion_.pathStatus = status;
    RefreshRemaining();
    return true;
}

bool NavMeshAgent::Replan() {
    NavMeshData* mesh = NavMeshData::Current();
    NavPolyRef polygon = 0;
    Vector3 target;
    // The destination is snapped afresh, since its polygon is not stored.
    return motion_.slot >= 0 && mesh &&
           mesh->FindNearest(motion_.destination, SearchExtents(), NavMesh::AllAreas, polygon, target) &&
           PlanTo(target, polygon);
}

void NavMeshAgent::RefreshRemaining() {
    NavCrowd* crowd = NavAgents::Crowd();
    if (!motion_.hasPath || motion_.slot < 0 || !crowd) {
        motion_.remaining = 0.f;
        return;
    }
    // After arrival the straight line to the end is enough, and no corners are measured.
    if (motion_.arrived) {
        motion_.remaining = glm::distance(crowd->Position(motion_.slot), motion_.pathEnd);
        return;
    }
    // The crowd's corridor may hold only the first part of a long path.
    motion_.remaining =
        crowd->DistanceAlongPath(motion_.slot) + glm::distance(crowd->PathEnd(motion_.slot), motion_.pathEnd);
}

void NavMeshAgent::WriteTransform(const Vector3& meshPosition) {
    transform().SetPosition(meshPosition + Vectors::Up * baseOffset);
    // Read back instead of reusing the value passed in, so that it matches what the transform
    // reports.
    motion_.lastWritten = transform().Position();
}

void NavMeshAgent::FollowTransform(const Vector3& objectPosition) {
    NavMeshData* mesh = NavMeshData::Current();
    NavCrowd* crowd = NavAgents::Crowd();
    // Recorded before any early return, so the move counts as seen even when no mesh is near. The
    // caller must ensure that the slot is valid.
    motion_.lastWritten = objectPosition;
    NavPolyRef polygon = 0;
    Vector3 nearest;
    // Lifted off the mesh (a leap): the agent waits where it was until the object comes down.
    if (!mesh || !crowd ||
        !mesh->FindNearest(objectPosition - Vectors::Up * baseOffset, SearchExtents(), NavMesh::AllAreas,
                           polygon, nearest))
        return;
    // Saved before Remove, since the new crowd agent starts without it.
    const Vector3 velocity = crowd->Velocity(motion_.slot);
    crowd->Remove(motion_.slot);
    motion_.slot = NavAgents::AddToCrowd(*this, nearest);
    if (motion_.slot < 0) {
        ForgetPath();
        return;
    }
    // Fetched again after AddToCrowd instead of trusting the earlier pointer.
    crowd = NavAgents::Crowd();
    crowd->SetVelocity(motion_.slot, velocity);
    // The new crowd agent has no target, so an unfinished path is planned again from here. An
    // arrived agent needs no target and keeps its path state.
    if (motion_.hasPath && !motion_.arrived && !Replan()) ForgetPath();
}

void NavMeshAgent::TurnTowards(const Vector3& heading, float seconds) {
    const Vector3 forward = transform().Forward();
    const float current = glm::degrees(std::atan2(forward.x, forward.z));
    const float wanted = glm::degrees(std::atan2(heading.x, heading.z));
    // Wrapping picks the shorter way round: from 170 to -170 degrees the difference of -340
    // becomes 20.
    const float turn = WrapAngle180(wanted - current);
    // A negative speed would put the clamp's bounds in the wrong order. At 120 degrees per second,
    // 0.1 seconds allows 12 degrees.
    const float step = std::max(angularSpeed, 0.f) * seconds;
    const float yaw = current + std::clamp(turn, -step, step);
    // The rotation is built from yaw alone, so any pitch or roll the object had is lost.
    transform().SetRotation(glm::angleAxis(glm::radians(yaw), Vectors::Up));
}

void NavMeshAgent::RegisterType() {
    // Only the tuning fields are registered; the path state in motion_ is not.
    TypeRegistry::Component<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation);
}

}  // namespace engine
