#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

// Moves its object over the navigation mesh towards a destination, along the shortest path, steering
// around other agents. Enabled, it stands on the mesh point nearest its object; disabled, it leaves the
// mesh and forgets its path. The object's transform follows the agent once per frame (game time).
// Settings changed between frames (speed, isStopped...) act from the next agent step on.
class NavMeshAgent : public Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "NavMeshAgent"; }

    float speed = 3.5f;            // top speed, metres per second
    float acceleration = 8.f;      // metres per second squared, speeding up and braking
    float angularSpeed = 120.f;    // degrees per second the object turns towards its motion
    float stoppingDistance = 0.f;  // metres short of the destination at which the agent stops
    float baseOffset = 0.f;        // metres from the mesh up to the object's position
    float radius = 0.5f;           // metres; other agents keep this far away
    float height = 2.f;            // metres
    bool autoBraking = true;       // slows down so as to stop at the stopping distance
    bool isStopped = false;        // brakes to a stand and holds, keeping the path
    bool updatePosition = true;    // the agent writes its object's position
    bool updateRotation = true;    // the agent turns its object towards its motion

    // Sets the destination: the mesh point nearest `point`. False (the old path kept) when the agent is
    // not on the mesh or no mesh point is near `point`.
    bool SetDestination(const Vector3& point);
    // The destination on the mesh; the agent's own position when it has no path.
    Vector3 Destination() const;
    // Moves the agent at once to the mesh point nearest `position`, with no path and no velocity.
    bool Warp(const Vector3& position);
    void ResetPath();

    // Metres per second, horizontal. Setting it replaces the current velocity; steering goes on from it.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Metres left along the path (0 without one).
    float RemainingDistance() const;
    // Paths are computed at once when a destination is set.
    bool PathPending() const { return false; }
    bool HasPath() const { return motion_.hasPath; }
    NavMeshPathStatus PathStatus() const { return motion_.pathStatus; }
    bool IsOnNavMesh() const { return motion_.slot >= 0; }
    // Where the agent stands on the mesh; off the mesh, the object's position less the base offset.
    Vector3 NextPosition() const;

    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent&) = default;
    ~NavMeshAgent() override;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavAgents;

    Vector3 SearchExtents() const;
    void ForgetPath();
    // Puts the agent on the mesh near `position` (mesh coordinates), snapping the object there when asked.
    bool Place(const Vector3& position, bool writeTransform);
    bool PlanTo(const Vector3& target, unsigned int polygon);
    // Plans again to the destination (after a teleport or a move to a new crowd).
    bool Replan();
    void RefreshRemaining();
    void WriteTransform(const Vector3& meshPosition);
    // The object was moved by something else: the agent goes along, keeping its destination.
    void FollowTransform(const Vector3& objectPosition);
    void TurnTowards(const Vector3& heading, float seconds);

    // What the agent is doing now. A copy of the component (a prefab instance) starts afresh: it is not
    // on the mesh until enabled and shares nothing with the original.
    struct Motion {
        int slot = -1;  // index in the crowd, -1 when off the mesh
        bool hasPath = false;
        bool arrived = false;
        NavMeshPathStatus pathStatus = NavMeshPathStatus::Complete;
        Vector3 destination{0.f};
        Vector3 pathEnd{0.f};  // where the path ends: the destination, or the reachable point nearest it
        float remaining = 0.f;
        Vector3 lastWritten{0.f};  // the object's position as the agent last left it
        Vector3 stepStart{0.f};    // the agent's mesh position when this frame's step began

        Motion() = default;
        Motion(const Motion&) : Motion() {}
        Motion& operator=(const Motion&) { return *this; }
    };
    Motion motion_;
};

}  // namespace engine
