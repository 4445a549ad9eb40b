/*
 * Spaces a parent's children evenly along one local axis. The three axis methods differ only in
 * the setter they pass to Sort, which gets the first coordinate from GetStartPosBySortMode and
 * steps on from there.
 */
#include "extension/SortExtension.h"

#include "engine/resources/TypeRegistry.h"
#include "extension/TransformExtension.h"

namespace VornExtension {

void SortExtension::SortChildByX(engine::Transform& parent, SortAnchor anchor, float distance) {
    Sort(parent, anchor, distance, &TransformExtension::SetLocalPositionX);
}

void SortExtension::SortChildByY(engine::Transform& parent, SortAnchor anchor, float distance) {
    Sort(parent, anchor, distance, &TransformExtension::SetLocalPositionY);
}

void SortExtension::SortChildByZ(engine::Transform& parent, SortAnchor anchor, float distance) {
    Sort(parent, anchor, distance, &TransformExtension::SetLocalPositionZ);
}

void SortExtension::Sort(engine::Transform& parent, SortAnchor anchor, float distance,
                         const std::function<void(engine::Transform&, float)>& setter) {
    const int count = parent.ChildCount();
    const float start = GetStartPosBySortMode(anchor, count, distance);
    for (int i = 0; i < count; ++i)
        setter(*parent.GetChild(i), start + static_cast<float>(i) * distance);
}

float SortExtension::GetStartPosBySortMode(SortAnchor anchor, int count, float distance) {
    // Four children 2 apart give (1 - 4) × 2 = -6, so they run from 0 to 6 for First, -3 to 3 for
    // Middle and -6 to 0 for Last. A single child sits at 0 whichever the anchor.
    const float span = static_cast<float>(1 - count) * distance;
    switch (anchor) {
        case SortAnchor::First:
            return 0.f;
        case SortAnchor::Middle:
            return span / 2.f;
        case SortAnchor::Last:
            return span;
    }
    // Reached only by a value outside the enum, which is laid out like First.
    return 0.f;
}

void RegisterSortAnchor() {
    engine::TypeRegistry::Enum<SortAnchor>(
        "SortAnchor",
        {{"First", SortAnchor::First}, {"Middle", SortAnchor::Middle}, {"Last", SortAnchor::Last}});
}

}  // namespace VornExtension
