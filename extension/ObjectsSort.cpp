#include "extension/ObjectsSort.h"

#include "engine/core/Transform.h"

namespace VornExtension {

void ObjectsSort::Sort() {
    if (sortByX) SortExtension::SortChildByX(transform(), sortMode, distanceBetweenX);
    if (sortByY) SortExtension::SortChildByY(transform(), sortMode, distanceBetweenY);
    if (sortByZ) SortExtension::SortChildByZ(transform(), sortMode, distanceBetweenZ);
}

}  // namespace VornExtension
