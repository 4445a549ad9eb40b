/*
 * Lays out the children by passing the component's transform, anchor mode and distance to one
 * SortExtension routine per enabled axis. RegisterType binds the settings that steer this to their
 * field names.
 */
#include "extension/ObjectsSort.h"

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

namespace VornExtension {

// The axes are tested independently, X first, so several can apply in one call; with none enabled
// nothing moves.
void ObjectsSort::Sort() {
    if (sortByX) SortExtension::SortChildByX(transform(), sortMode, distanceBetweenX);
    if (sortByY) SortExtension::SortChildByY(transform(), sortMode, distanceBetweenY);
    if (sortByZ) SortExtension::SortChildByZ(transform(), sortMode, distanceBetweenZ);
}

void ObjectsSort::RegisterType() {
    engine::TypeRegistry::Component<ObjectsSort>("ObjectsSort")
        .Field("sortMode", &ObjectsSort::sortMode)
        .Field("sortByX", &ObjectsSort::sortByX)
        .Field("sortByY", &ObjectsSort::sortByY)
        .Field("sortByZ", &ObjectsSort::sortByZ)
        .Field("distanceBetweenX", &ObjectsSort::distanceBetweenX)
        .Field("distanceBetweenY", &ObjectsSort::distanceBetweenY)
        .Field("distanceBetweenZ", &ObjectsSort::distanceBetweenZ);
}

}  // namespace VornExtension
