/*
 * Compares the easing curves with hand-calculated values and checks the conversions between enum
 * values and names. Sample points in the middle of a curve are held to a tolerance, while both
 * ends must be exact, since a tween has to land on its end value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "tests/engine/tween/TweenTestSupport.h"

using engine::Ease;
using tween_test::kTolerance;

namespace {

TEST(Ease, CurvesMatchTheirFormulasAtSamplePoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // In the InOut curves each half is a scaled copy, so InOutQuad at 0.25 is 2 * 0.25 * 0.25 =
    // 0.125. In bounces mirror Out: 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 1.f - 0.03125f},
        {Ease::InSine, 0.5f, 1.f - 0.70710678f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        // Back overshoots by 1.70158: below 0 early for In, above 1 late for Out.
        {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
        {Ease::OutBack, 0.5f, 1.f - 2.70158f * 0.125f + 1.70158f * 0.25f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.1f, 1.f + 0.5f * std::sin(0.25f * 2.f * 3.14159265f / 3.f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, kTolerance)
            << engine::EaseName(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndRoundTripsItsName) {
    // Walks the enum by number up to InOutBounce; a curve declared after that one would not be
    // covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_EQ(engine::EaseValue(ease, 0.f), 0.f) << engine::EaseName(ease);
        EXPECT_EQ(engine::EaseValue(ease, 1.f), 1.f) << engine::EaseName(ease);
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(ease)), ease);
    }
    // Unknown names give an empty optional, not a default curve.
    EXPECT_FALSE(engine::EaseFromName("OutBackwards").has_value());
    EXPECT_EQ(engine::LoopTypeFromName("Yoyo"), engine::LoopType::Yoyo);
    EXPECT_FALSE(engine::LoopTypeFromName("PingPong").has_value());
}

}  // namespace
