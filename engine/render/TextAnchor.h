#pragma once

namespace engine {

// Where a block of text sits in its rectangle (or, for text in the world, around its object's origin).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

void RegisterTextAnchor();

// -1 left, 0 centre, 1 right.
inline int HorizontalOf(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3 - 1;
}
// 1 upper, 0 middle, -1 lower.
inline int VerticalOf(TextAnchor anchor) {
    return 1 - static_cast<int>(anchor) / 3;
}

}  // namespace engine
