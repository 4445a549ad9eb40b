/*
 * Checks how CameraBrain picks one of two virtual cameras and brings its view to the render
 * camera, by a cut or by a timed blend. The fixture builds A and B on two targets, records
 * activations as text and ticks once, so a test begins with A live and B inactive. Tests change
 * such things as priority, blend time or time scale, then run frames before they read the render
 * camera, because the brain does its work during a frame.
 */
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "tests/engine/camera/CameraTestWorld.h"

using engine::Vector3;
using engine::VirtualCamera;

namespace {

class CameraBrainTest : public CameraTestWorld {
  protected:
    CameraBrainTest() {
        // Two views of two targets 10 m apart: A looks along +Z, B along +X.
        a = AddVirtualCamera("A", AddTarget("TargetA", {0.f, 1.f, 0.f}), 3.f);
        b = AddVirtualCamera("B", AddTarget("TargetB", {10.f, 1.f, 0.f}, {0.f, 90.f, 0.f}), 3.f);
        a->lens.FieldOfView = 40.f;
        b->lens.FieldOfView = 80.f;
        // B goes inactive before the first tick, so A goes live unopposed. The listener is added
        // before that tick too, so "A from none" is recorded.
        b->gameObject().SetActive(false);
        activated = brain->OnCameraActivated.Add([this](VirtualCamera* incoming, VirtualCamera* outgoing) {
            events.Record(incoming->Name() + " from " + (outgoing ? outgoing->Name() : "none"));
        });
        engine.Tick();
    }

    // Worked out from the fixture: A stands 3 m behind a target facing +Z, so z = 0 - 3; B stands
    // 3 m behind a target at x = 10 facing +X, so x = 10 - 3 = 7.
    static constexpr Vector3 kViewA{0.f, 1.f, -3.f};
    static constexpr Vector3 kViewB{7.f, 1.f, 0.f};

    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
    engine::Subscription activated;
};

TEST_F(CameraBrainTest, TheHighestPriorityWinsAndTiesGoToTheLastEnabled) {
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    ExpectNear(CameraPosition(), kViewA, kTolerance);

    // A keeps the default priority of 10 from AddVirtualCamera, so 5, 11 and 10 put B below, above
    // and level with it.
    b->priority = 5;
    b->gameObject().SetActive(true);
    engine.Tick();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a) << "lower priority";

    b->priority = 11;
    engine.Tick();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b) << "higher priority";
    ExpectNear(CameraPosition(), kViewB, kTolerance);

    b->priority = 10;
    engine.Tick();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b) << "a tie, b enabled last";

    // Off and on again with no tick between makes A the last enabled, which turns the tie its way.
    a->SetEnabled(false);
    a->SetEnabled(true);
    engine.Tick();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a) << "a tie, a enabled again last";
    ExpectNear(CameraPosition(), kViewA, kTolerance);

    a->SetEnabled(false);
    engine.Tick();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b) << "the live one disabled";

    // The ticks at priority 5 and at the tie B already held add no event: an activation is
    // reported when the live camera changes.
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"A from none", "B from A", "A from B", "B from A"}));
}

TEST_F(CameraBrainTest, ABlendEasesPositionRotationAndFieldOfViewOverTheDefaultBlend) {
    brain->defaultBlend = 1.f;
    b->gameObject().SetActive(true);
    engine.Tick();
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    ExpectNear(CameraPosition(), kViewA, kTolerance, "the frame of the switch");

    // The blend lasts one second, so the three runs of fps / 4, fps / 4 and fps / 2 frames add up
    // to all of it.
    const int framesPerSecond = engine.Settings().fps;
    engine.RunFrames(framesPerSecond / 4);
    // Eased in: a quarter of the time covers less than a quarter of the way.
    const float quarter = 0.25f * 0.25f * (3.f - 2.f * 0.25f);
    // The ease is t * t * (3 - 2t): at t = 0.25 it gives 0.15625, so x has gone 7 * 0.15625 = 1.09
    // m of its 7 m.
    ExpectNear(CameraPosition(), glm::mix(kViewA, kViewB, quarter), 1e-3f, "a quarter in");

    engine.RunFrames(framesPerSecond / 4);
    ExpectNear(CameraPosition(), glm::mix(kViewA, kViewB, 0.5f), 1e-3f, "half way");
    // Half way between looking along +Z and along +X is 45 degrees; the field of view is then (40
    // + 80) / 2 = 60.
    ExpectNear(CameraForward(), glm::normalize(Vector3(1.f, 0.f, 1.f)), 1e-3f, "half way");
    EXPECT_NEAR(camera->fieldOfView, 60.f, 1e-2f);
    EXPECT_TRUE(brain->IsBlending());

    engine.RunFrames(framesPerSecond / 2);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(CameraPosition(), kViewB, kTolerance);
    ExpectNear(CameraForward(), engine::Vectors::Right, kTolerance);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.f);
}

TEST_F(CameraBrainTest, ABlendOfZeroCuts) {
    b->gameObject().SetActive(true);
    engine.Tick();
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(CameraPosition(), kViewB, kTolerance);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.f);
}

TEST_F(CameraBrainTest, ASwitchDuringABlendBlendsOnFromTheViewOnScreen) {
    brain->defaultBlend = 1.f;
    b->gameObject().SetActive(true);
    // The extra frame is the one of the switch, which covers no time; the rest take the blend to
    // its middle, about (3.5, 1, -1.5).
    engine.RunFrames(engine.Settings().fps / 2 + 1);
    const Vector3 halfWay = CameraPosition();
    b->SetEnabled(false);
    engine.Tick();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_TRUE(brain->IsBlending());
    // The new blend starts at the picture on screen and not at B's own view, so the camera does
    // not jump.
    ExpectNear(CameraPosition(), halfWay, kTolerance);
    engine.RunFrames(engine.Settings().fps);
    ExpectNear(CameraPosition(), kViewA, kTolerance);
}

struct PauseCase {
    const char* name;
    bool ignoreTimeScale;
    float expectedShare;  // of the way from A to B after half the blend in real time
};

TEST_F(CameraBrainTest, WithTheGameClockStoppedTheViewHoldsUnlessItRunsOnRealTimeButLensesStillShow) {
    const PauseCase cases[] = {
        {"game time", false, 0.f},
        {"real time", true, 0.5f},
    };
    for (const PauseCase& c : cases) {
        // Cuts back to A with the clock running, since the round before left B active and time
        // stopped.
        brain->defaultBlend = 0.f;
        b->gameObject().SetActive(false);
        engine::Time::SetTimeScale(1.f);
        engine.Tick();
        ExpectNear(CameraPosition(), kViewA, kTolerance, c.name);

        brain->defaultBlend = 1.f;
        brain->ignoreTimeScale = c.ignoreTimeScale;
        engine::Time::SetTimeScale(0.f);
        b->gameObject().SetActive(true);
        engine.RunFrames(1 + engine.Settings().fps / 2);
        ExpectNear(CameraPosition(), glm::mix(kViewA, kViewB, c.expectedShare), 1e-3f, c.name);

        // The field-of-view setting changed on a pausing screen shows at once.
        a->lens.FieldOfView = 50.f;
        // Both lenses get the same value, so the result is 50 whatever share of the blend has
        // passed.
        b->lens.FieldOfView = 50.f;
        engine.Tick();
        EXPECT_NEAR(camera->fieldOfView, 50.f, 1e-3f) << c.name;
        a->lens.FieldOfView = 40.f;
        b->lens.FieldOfView = 80.f;
    }
}

TEST_F(CameraBrainTest, TheLiveLensReachesTheRenderCamera) {
    a->lens = {72.f, 0.05f, 250.f};
    engine.Tick();
    EXPECT_EQ(camera->fieldOfView, 72.f);
    EXPECT_EQ(camera->nearClipPlane, 0.05f);
    EXPECT_EQ(camera->farClipPlane, 250.f);
    EXPECT_EQ(engine::Camera::Main(), camera);
}

}  // namespace
