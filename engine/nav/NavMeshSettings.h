#pragma once
#include "engine/core/Component.h"

namespace engine {

// How the navigation mesh of a scene is built: the size of the agent it is made for and the voxel
// resolution. One per scene; a scene without one builds with these defaults (a human-sized agent).
class NavMeshSettings : public Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "NavMeshSettings"; }

    float agentRadius = 0.5f;    // metres; the mesh keeps this far from walls and edges
    float agentHeight = 2.f;     // metres of headroom a floor needs to be walkable
    float agentMaxClimb = 0.4f;  // metres: the highest step an agent walks up or down
    float agentMaxSlope = 45.f;  // degrees: steeper surfaces are not walkable
    float cellSize = 0.1f;       // metres: horizontal voxel size (finer is exacter and slower to build)
    float cellHeight = 0.1f;     // metres: vertical voxel size
};

}  // namespace engine
