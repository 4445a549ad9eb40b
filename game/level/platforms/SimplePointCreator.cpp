/*
 * Supplies the path for the base point creator: marker positions are read anew at each call, in
 * list order with unset entries skipped, and passed to Split together with numPoint for the
 * resampling.
 */
#include "game/level/platforms/SimplePointCreator.h"

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/Vector3Extension.h"

std::vector<engine::Vector3> SimplePointCreator::BuildPath() const {
    std::vector<engine::Vector3> markers;
    markers.reserve(points.size());
    for (const auto& point : points)
        if (point) markers.push_back(point->Position());
    return VornExtension::Vector3Extension::Split(markers, numPoint);
}

void SimplePointCreator::RegisterType() {
    engine::TypeRegistry::Component<SimplePointCreator>("SimplePointCreator")
        .Base<BasePointCreator>()
        .Field("points", &SimplePointCreator::points)
        .Field("numPoint", &SimplePointCreator::numPoint);
}
