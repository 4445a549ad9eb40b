#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/internal/NavMeshData.h"

class dtCrowd;

namespace engine {

// The agents' simulation on the current mesh (Detour's crowd): slots of agents that follow path
// corridors and steer around each other. Paths are planned at once on request rather than through the
// crowd's queue, so an agent knows its path in the frame it gets a destination. Internal to engine/nav.
class NavCrowd {
  public:
    struct AgentParams {
        float radius;
        float height;
        float maxSpeed;
        float maxAcceleration;
    };

    static std::unique_ptr<NavCrowd> Create(NavMeshData& mesh, int capacity, float maxAgentRadius);
    ~NavCrowd();

    int Capacity() const { return capacity_; }
    int Count() const { return count_; }
    // A new slot standing at `position` (a mesh point); -1 when full or `position` is off the mesh.
    int Add(const Vector3& position, const AgentParams& params);
    void Remove(int slot);
    void SetParams(int slot, const AgentParams& params);

    // Plans the path to `target` (a mesh point in `polygon`) and follows it. `pathEnd` is where the
    // path ends: `target`, or the reachable point nearest it. Invalid (nothing changed) when no path.
    NavMeshPathStatus SetTarget(int slot, NavPolyRef polygon, const Vector3& target, Vector3& pathEnd);
    // Shifts the end of a followed path within its last polygon; false when `polygon` is not that one.
    bool MoveTarget(int slot, NavPolyRef polygon, const Vector3& target);
    // Stops steering: the agent brakes to a stand.
    void ClearTarget(int slot);

    Vector3 Position(int slot) const;
    Vector3 Velocity(int slot) const;
    void SetVelocity(int slot, const Vector3& velocity);
    // Metres from the agent along its path to where the path (as the crowd holds it) ends, and that end.
    float DistanceAlongPath(int slot);
    Vector3 PathEnd(int slot) const;

    void Update(float seconds);

  private:
    explicit NavCrowd(NavMeshData& mesh) : mesh_(mesh) {}

    NavMeshData& mesh_;
    dtCrowd* crowd_ = nullptr;
    int capacity_ = 0;
    int count_ = 0;
};

}  // namespace engine
