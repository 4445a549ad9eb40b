/*
 * Feeds drags, view changes and climb states to the rotator and checks the targets it sets, then
 * lets frames run to see the pivot and the CFT arrive there. Targets change at once inside the
 * call, while the transforms follow over later frames, so the two are checked apart. Pitch is
 * positive looking down and negative looking up.
 */
#include "engine/core/Math.h"
#include "game/flow/DataManagerP.h"
#include "tests/game/player/camera/CameraRigFixture.h"

using engine::Vector3;

namespace {

using RotatorTest = CameraRigFixture;

// Euler degrees in (-180, 180], as the rig's targets are written.
Vector3 Signed(const Vector3& euler) {
    return {engine::WrapAngle180(euler.x), engine::WrapAngle180(euler.y), engine::WrapAngle180(euler.z)};
}

TEST_F(RotatorTest, LookPitchStopsAtTheLimitOfTheView) {
    StartRig();
    struct Case {
        bool isTps;
        float dragY;  // pixels, up is positive
        float pitch;
    };
    // A drag of 1e5 pixels asks for at least 10000 degrees even at the lowest strength of 0.1, so
    // it ends at the limit from wherever the previous case left the pitch. Only the downward limit
    // differs between the views: 88 degrees in third person, 60 in first.
    for (const Case& c : {Case{true, 1e5f, -88.f}, Case{true, -1e5f, 88.f}, Case{false, 1e5f, -88.f},
                          Case{false, -1e5f, 60.f}}) {
        rotator->ToggleView(c.isTps);
        rotator->UpdateInput({0.f, c.dragY});
        EXPECT_FLOAT_EQ(rotator->targetAngle.x, c.pitch)
            << "third person " << c.isTps << ", drag " << c.dragY;
    }
}

TEST_F(RotatorTest, SwitchingToFirstPersonBringsADeepLookDownWithinItsLimit) {
    StartRig();
    rotator->ToggleView(true);
    rotator->UpdateInput({0.f, -1e5f});
    ASSERT_FLOAT_EQ(rotator->targetAngle.x, 88.f);
    // No drag follows, so the change of view itself has to bring 88 down to 60.
    rotator->ToggleView(false);
    EXPECT_FLOAT_EQ(rotator->targetAngle.x, 60.f);
    rotator->ToggleView(true);
    EXPECT_FLOAT_EQ(rotator->targetAngle.x, 60.f) << "going back to third person keeps the pitch";
}

TEST_F(RotatorTest, SensitivitySettingScalesTheDragAndThePivotTurnsToIt) {
    // Stored before the start, to show that the rotator reads the saved setting and doesn't wait
    // for a change.
    DataManagerP::SetSensitiveSeting(0.f);
    StartRig();
    EXPECT_FLOAT_EQ(rotator->rotateStrength, 0.1f) << "the saved setting at start: base - range";
    ExpectNear(rotator->targetAngle, {Rotator::RefocusPitch, 0.f, 0.f}, kTolerance, "refocused at start");

    struct Case {
        float setting;
        float strength;
    };
    for (const Case& c : {Case{1.f, 0.3f}, Case{0.5f, 0.2f}}) {
        DataManagerP::SetSensitiveSeting(c.setting);
        EXPECT_FLOAT_EQ(rotator->rotateStrength, c.strength) << "setting " << c.setting;
        // Drags add to the target, so each case is measured from where the last one ended. At
        // strength 0.3 a drag of (10, 20) adds 3 to the yaw and takes 6 off the pitch.
        const Vector3 before = rotator->targetAngle;
        // Right and up: the yaw grows, the pitch looks up.
        rotator->UpdateInput({10.f, 20.f});
        ExpectNear(rotator->targetAngle, before + Vector3{-20.f * c.strength, 10.f * c.strength, 0.f},
                   kTolerance, "setting " + std::to_string(c.setting));
    }

    // UpdateRotation turns the pivot one step towards the target, so the test calls it once after
    // each frame.
    for (int frame = 0; frame < 120; ++frame) {
        engine.Tick();
        rotator->UpdateRotation();
    }
    // Euler angles may be read back as 350 where the target says -10, hence the wrap before
    // comparing.
    ExpectNear(Signed(rotator->transform().LocalEulerAngles()), rotator->targetAngle, 0.01f, "turned");
}

TEST_F(RotatorTest, CftTakesTheClimbPositionInFirstPersonOnly) {
    StartRig();
    rotator->ToggleView(false);
    struct Case {
        bool ladder, climbing, step1;
        float z;
    };
    // Climbing outranks the ladder: with both set the climb position wins (0.3, not 0.2). The
    // first step of a climb in turn outranks climbing (0.4).
    for (const Case& c : {Case{false, false, false, 0.1f}, Case{true, false, false, 0.2f},
                          Case{true, true, false, 0.3f}, Case{false, true, true, 0.4f}}) {
        rotator->UpdateClimbState(c.ladder, c.climbing, c.step1);
        EXPECT_FLOAT_EQ(rotator->cftTargetPos.z, c.z)
            << "ladder " << c.ladder << ", climbing " << c.climbing << ", step 1 " << c.step1;
    }

    rotator->ToggleView(true);
    // On a ladder first person would choose 0.2, so an unchanged 0.4 shows that the call had no
    // effect in this view.
    rotator->UpdateClimbState(true, false, false);
    EXPECT_FLOAT_EQ(rotator->cftTargetPos.z, 0.4f) << "third person keeps the last first-person choice";
    RunSeconds(2.f);
    ExpectNear(cft->LocalPosition(), rotator->cftTargetPos, kTolerance, "the CFT eased to its target");
}

}  // namespace
