/*
 * Binds the mesh build settings to the field names that content uses; the strings are the contract
 * with that content, so renaming a member must leave them as they are.
 */
#include "engine/nav/NavMeshSettings.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void NavMeshSettings::RegisterType() {
    TypeRegistry::Component<NavMeshSettings>("NavMeshSettings")
        .Field("agentRadius", &NavMeshSettings::agentRadius)
        .Field("agentHeight", &NavMeshSettings::agentHeight)
        .Field("agentMaxClimb", &NavMeshSettings::agentMaxClimb)
        .Field("agentMaxSlope", &NavMeshSettings::agentMaxSlope)
        .Field("cellSize", &NavMeshSettings::cellSize)
        .Field("cellHeight", &NavMeshSettings::cellHeight);
}

}  // namespace engine
