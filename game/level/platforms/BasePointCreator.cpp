/*
 * Finishes the path that a derived class builds: GetPath takes the points from BuildPath and
 * applies the reversal, and DrawGizmos draws what GetPath returns.
 */
#include "game/level/platforms/BasePointCreator.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/GizmosExtension.h"

std::vector<engine::Vector3> BasePointCreator::GetPath() const {
    std::vector<engine::Vector3> path = BuildPath();
    // The reversal belongs here alone. An override of BuildPath returns its points from start to
    // end; one that reversed them too would cancel this.
    if (reversePath) std::reverse(path.begin(), path.end());
    return path;
}

void BasePointCreator::DrawGizmos() const {
    if (!drawGizmos) return;
    const engine::Color color{1.f, 1.f, 0.f, 1.f};
    for (const engine::Vector3& point : GetPath())
        VornExtension::GizmosExtension::DrawSphere(point, gizmosSize, color, false);
}

void BasePointCreator::RegisterType() {
    engine::TypeRegistry::Component<BasePointCreator>("BasePointCreator")
        .Field("pointParents", &BasePointCreator::pointParents)
        .Field("reversePath", &BasePointCreator::reversePath)
        .Field("pointTag", &BasePointCreator::pointTag)
        .Field("drawGizmos", &BasePointCreator::drawGizmos)
        .Field("gizmosSize", &BasePointCreator::gizmosSize);
}
