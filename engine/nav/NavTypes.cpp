/*
 * Registers the navigation components and the shape enum in one call, giving each field the name
 * content refers to it by. The lists for NavMeshSettings and NavMeshSource repeat those in the
 * RegisterType methods of these classes, so a field added or renamed in one place has to be
 * changed in the other to keep them alike.
 */
#include "engine/nav/NavTypes.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

void RegisterNavTypes() {
    TypeRegistry::Component<NavMeshSettings>("NavMeshSettings")
        .Field("agentRadius", &NavMeshSettings::agentRadius)
        .Field("agentHeight", &NavMeshSettings::agentHeight)
        .Field("agentMaxClimb", &NavMeshSettings::agentMaxClimb)
        .Field("agentMaxSlope", &NavMeshSettings::agentMaxSlope)
        .Field("cellSize", &NavMeshSettings::cellSize)
        .Field("cellHeight", &NavMeshSettings::cellHeight);
    // Registered ahead of NavMeshSource, whose "shape" field has this type.
    TypeRegistry::Enum<NavMeshSourceShape>(
        "NavMeshSourceShape",
        {{"Box", NavMeshSourceShape::Box}, {"Triangles", NavMeshSourceShape::Triangles}});
    TypeRegistry::Component<NavMeshSource>("NavMeshSource")
        .Field("shape", &NavMeshSource::shape)
        .Field("size", &NavMeshSource::size)
        .Field("center", &NavMeshSource::center)
        .Field("vertices", &NavMeshSource::vertices)
        .Field("indices", &NavMeshSource::indices)
        .Field("area", &NavMeshSource::area)
        .Field("notWalkable", &NavMeshSource::notWalkable);
    // Binds the public settings only. The agent's motion state, such as its crowd slot and path,
    // stays out, in keeping with the rule that a copied agent starts afresh.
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
