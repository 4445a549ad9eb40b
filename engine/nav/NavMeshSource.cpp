/*
 * Binds the level geometry component and its shape enum to the names that content uses. The enum
 * has a function of its own, because RegisterType covers only the component, whose "shape" field
 * is of that enum type.
 */
#include "engine/nav/NavMeshSource.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void RegisterNavMeshSourceShape() {
    TypeRegistry::Enum<NavMeshSourceShape>(
        "NavMeshSourceShape",
        {{"Box", NavMeshSourceShape::Box}, {"Triangles", NavMeshSourceShape::Triangles}});
}

void NavMeshSource::RegisterType() {
    TypeRegistry::Component<NavMeshSource>("NavMeshSource")
        .Field("shape", &NavMeshSource::shape)
        .Field("size", &NavMeshSource::size)
        .Field("center", &NavMeshSource::center)
        .Field("vertices", &NavMeshSource::vertices)
        .Field("indices", &NavMeshSource::indices)
        .Field("area", &NavMeshSource::area)
        .Field("notWalkable", &NavMeshSource::notWalkable);
}

}  // namespace engine
