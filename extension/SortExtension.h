#pragma once
#include <functional>

#include "engine/core/Transform.h"

namespace VornExtension {

// Where a row of children sits against its parent's origin: starting at it, centred on it, or ending at it.
enum class SortAnchor { First = 0, Middle = 1, Last = 2 };

void RegisterSortAnchor();

// Lays a parent's children out in a row along one local axis, `distance` apart, in child order.
class SortExtension {
  public:
    static void SortChildByX(engine::Transform& parent, SortAnchor anchor, float distance);
    static void SortChildByY(engine::Transform& parent, SortAnchor anchor, float distance);
    static void SortChildByZ(engine::Transform& parent, SortAnchor anchor, float distance);
    // Child i gets start + i × distance through `setter`.
    static void Sort(engine::Transform& parent, SortAnchor anchor, float distance,
                     const std::function<void(engine::Transform&, float)>& setter);
    // The first child's coordinate: 0 for First, (1 - count) × distance for Last, half that for Middle.
    static float GetStartPosBySortMode(SortAnchor anchor, int count, float distance);
};

}  // namespace VornExtension
