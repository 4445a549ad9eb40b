/*
 * The nine places a banner can be given when it is created.
 */
#pragma once

namespace sdk {

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

}  // namespace sdk
