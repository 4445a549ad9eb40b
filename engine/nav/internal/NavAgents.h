#pragma once
#include "engine/core/Math.h"

namespace engine {

class NavCrowd;
class NavMeshAgent;

// The enabled agents and the crowd that moves them: agents join when enabled and leave when disabled;
// the crowd is made on the current mesh when the first agent needs it and grows as agents come.
// Internal to engine/nav.
class NavAgents {
  public:
    static void Register(NavMeshAgent& agent);
    static void Unregister(NavMeshAgent& agent);
    // Null while no agent stands on a mesh.
    static NavCrowd* Crowd();
    // A crowd slot for `agent` at `position` (a mesh point); -1 when there is no mesh or no room.
    static int AddToCrowd(NavMeshAgent& agent, const Vector3& position);

    // Around a mesh change: the crowd is dropped before the old mesh goes, and every enabled agent is
    // placed on the new one afterwards.
    static void DropCrowd();
    static void PlaceAll();

    // One frame of movement of `seconds` game time.
    static void Step(float seconds);
};

}  // namespace engine
