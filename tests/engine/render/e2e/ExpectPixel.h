#pragma once
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

// Red, green and blue in 0..255 at a pixel of a screenshot counted from the bottom left, each within
// `tolerance` (0..255).
inline void ExpectPixel(const engine::Sprite& shot, int x, int y, int r, int g, int b, const char* what,
                        int tolerance) {
    const engine::Color c = shot.GetPixel(x, y);
    const float near = static_cast<float>(tolerance) / 255.f;
    EXPECT_NEAR(c.r, r / 255.f, near) << what;
    EXPECT_NEAR(c.g, g / 255.f, near) << what;
    EXPECT_NEAR(c.b, b / 255.f, near) << what;
}
