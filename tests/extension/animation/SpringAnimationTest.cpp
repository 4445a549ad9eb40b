/*
 * Checks the bounce of a spring animation: it leaves the rest scale, swells to scaleUp, settles
 * back and then calls the callback given to Play. The tests step the test world by frames or
 * seconds and read the scale and callback counts in between. Stopping or replaying finishes a
 * running bounce at once, so its callback still runs.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "extension/animation/SpringAnimation.h"
#include "tests/support/ExpectVector.h"
#include "tests/support/TestWorld.h"

using engine::Vector3;
using VornExtension::Animation::SpringAnimation;

namespace {

class SpringAnimationTest : public ::testing::Test, public TestWorld {
  protected:
    SpringAnimation& Spring() { return *Object("Spring")->AddComponent<SpringAnimation>(); }
};

// The bounce runs on real time: a pausing screen does not hold it.
TEST_F(SpringAnimationTest, ABounceSwellsAndSettlesOnRealTimeThenFinishes) {
    SpringAnimation& spring = Spring();
    engine::Time::SetTimeScale(0.f);
    // A scale of 5 is far from the rest scale, so the check after Play proves that Play itself
    // resets it, with no frame run in between.
    spring.transform().SetLocalScale(Vector3{5.f});
    int finished = 0;
    spring.Play([&] { ++finished; });
    ExpectNear(spring.transform().LocalScale(), spring.originalScale, 1e-5f, "starts from the rest scale");

    RunSeconds(spring.timeScaleUp);
    const float tolerance = 0.05f;  // the tween starts within a frame
    ExpectNear(spring.transform().LocalScale(), spring.scaleUp, tolerance, "swollen");
    EXPECT_EQ(finished, 0);
    // The two extra frames cover the late start of the tween, so the end can be checked to 1e-5.
    RunSeconds(spring.timeScaleDown + 2.0 / 60.0);
    ExpectNear(spring.transform().LocalScale(), spring.originalScale, 1e-5f, "settled");
    EXPECT_EQ(finished, 1);
}

TEST_F(SpringAnimationTest, StopAndARestartCompleteTheRunningBounce) {
    SpringAnimation& spring = Spring();
    int first = 0, second = 0;
    spring.Play([&] { ++first; });
    engine.RunFrames(4);
    spring.Stop();
    EXPECT_EQ(first, 1) << "Stop runs the bounce's completion";
    ExpectNear(spring.transform().LocalScale(), spring.originalScale, 1e-5f);

    spring.Play([&] { ++first; });
    engine.RunFrames(4);
    spring.Play([&] { ++second; });
    // No frame runs between the two calls: the second Play has already raised first from 1 to 2
    // when it returns.
    EXPECT_EQ(first, 2) << "a new bounce completes the one under way";
    engine.RunFrames(60);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 2);
}

TEST_F(SpringAnimationTest, SetUpScaleBouncesAroundTheCurrentScale) {
    SpringAnimation& spring = Spring();
    spring.transform().SetLocalScale({2.f, 3.f, 4.f});
    spring.SetUpScale(1.5f);
    // The current scale becomes the rest scale and the peak is 1.5 times it on each axis, such as
    // 3 * 1.5 = 4.5 for y.
    ExpectNear(spring.originalScale, {2.f, 3.f, 4.f});
    ExpectNear(spring.scaleUp, {3.f, 4.5f, 6.f});
    bool finished = false;
    spring.Play([&] { finished = true; });
    ASSERT_TRUE(RunUntil([&] { return finished; }, 60));
    ExpectNear(spring.transform().LocalScale(), {2.f, 3.f, 4.f}, 1e-5f);
}

}  // namespace
