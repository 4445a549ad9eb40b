/*
 * Puts the camera controller through view switches, field of view, shakes, follow targets and
 * camera switching, and reads the results off the two virtual cameras. Calls go in through the
 * controller, the rotator, the saved settings or the view switch. Setting changes, targets and
 * switches are expected to land at once, while the shakes need RunSeconds to pass their hold and
 * fade. Expected numbers come from the values the fixture gives the controller, so changing those
 * there means changing them here.
 */
#include <string>

#include "game/flow/DataManagerP.h"
#include "game/player/camera/PlayerViewSwitch.h"
#include "tests/game/player/camera/CameraRigFixture.h"

namespace {

using CameraControllerTest = CameraRigFixture;

// The rig's pass comes first and the bot's second, in one world. Both go through first person and
// then third, so the second round also proves that values are replaced and not just set once.
TEST_F(CameraControllerTest, ViewSwitchSetsThePresetAndLeavesABotsDistanceAlone) {
    constexpr float kBotDistance = 6.f;
    for (const bool botHolds : {false, true}) {
        SCOPED_TRACE(botHolds ? "a bot holds the camera" : "the rig holds the camera");
        // The second pass finds the rig already active and skips the start.
        if (!cameraRig->ActiveSelf()) StartRig();
        // Gives the camera back to the rig, so that a pass begins with the controller following
        // the CFT and only the lines below hand it to a bot.
        rotator->Refocus();
        if (botHolds) {
            // 6 differs from both presets' distances, so a view switch that overwrote the bot's
            // distance would show in either view.
            controller->SetFollowDistance(kBotDistance);
            controller->SetCameraFollow(AddTarget("Bot catch target"), false);
        }
        for (const bool isTps : {false, true}) {
            const ViewConfigs preset = isTps ? Tps() : Fps();
            PlayerViewSwitch::Apply(isTps, capsule, graphic, rotator);
            EXPECT_FLOAT_EQ(capsule->radius, preset.PlayerRadius);
            ExpectNear(graphic->LocalPosition(), preset.GraphicLocalPosition, kTolerance, "graphic");
            ExpectNear(rotator->transform().LocalPosition(), preset.CFTLocalPosition, kTolerance, "pivot");
            EXPECT_EQ(rotator->isTPS, isTps);
            for (engine::VirtualCamera* camera : {camA, camB}) {
                // Both cameras are checked although the bot follows through the current one only:
                // the distance belongs to all cameras of the list, so a later switch of camera
                // keeps it.
                EXPECT_FLOAT_EQ(camera->cameraDistance, botHolds ? kBotDistance : preset.CameraDistance);
                EXPECT_EQ(camera->gameObject().GetComponent<engine::CameraCollider>()->IsEnabled(), isTps)
                    << "collision avoidance in third person only";
            }
        }
    }
}

// The setting runs from 0 to 1 between the fixture's limits of 40 and 80 degrees: 0.25 gives 40 +
// 0.25 * 40 = 50, and 1 gives 80.
TEST_F(CameraControllerTest, FieldOfViewSpansTheRangeOfTheSetting) {
    DataManagerP::SetFOVSeting(0.25f);
    StartRig();
    EXPECT_FLOAT_EQ(camA->lens.FieldOfView, 50.f) << "the saved setting at start";
    // No frame runs after this call, so a changed setting has to reach both cameras at once, not
    // only the enabled one.
    DataManagerP::SetFOVSeting(1.f);
    for (engine::VirtualCamera* camera : {camA, camB})
        EXPECT_FLOAT_EQ(camera->lens.FieldOfView, 80.f);
}

TEST_F(CameraControllerTest, ShakeHoldsItsAmplitudeForItsDurationThenFadesOverASecond) {
    StartRig();
    struct Case {
        std::string name;
        float magnitude;
        float duration;
    };
    // The big shake takes its duration from the call. The small one takes none, so its 0.5 and 0.2
    // s repeat what the fixture sets on the controller.
    for (const Case& c : {Case{"big", 2.f, 0.3f}, Case{"small", 0.5f, 0.2f}}) {
        SCOPED_TRACE(c.name);
        if (c.name == "big")
            controller->CameraBigShake(c.duration);
        else
            controller->CameraSmallShake();
        EXPECT_FLOAT_EQ(camA->noise.AmplitudeGain, c.magnitude);
        // Stops 0.05 s before the hold ends, at 0.25 s for the big shake, where the amplitude must
        // still be whole.
        RunSeconds(c.duration - 0.05f);
        EXPECT_FLOAT_EQ(camA->noise.AmplitudeGain, c.magnitude) << "held";
        // Now 0.5 s past the hold in both cases (0.25 + 0.55 = 0.8 s for the big one), the middle
        // of the fade. The checks ask only for a value between the ends, so they don't depend on
        // the shape of the fade.
        RunSeconds(0.55f);
        EXPECT_GT(camA->noise.AmplitudeGain, 0.f) << "fading";
        EXPECT_LT(camA->noise.AmplitudeGain, c.magnitude) << "fading";
        // 1.1 s past the hold, beyond the one-second fade. The next case also needs this zero to
        // start from rest.
        RunSeconds(0.6f);
        EXPECT_FLOAT_EQ(camA->noise.AmplitudeGain, 0.f) << "faded";
    }
}

// The first shake would fade from 0.3 s to 1.3 s. The second starts at 0.8 s and is read at 1.0 s,
// inside its own hold but also inside the old fade, so a fade left running would pull the
// amplitude below 2.
TEST_F(CameraControllerTest, ShakeStartedDuringAFadeKeepsItsAmplitude) {
    StartRig();
    controller->CameraBigShake(0.3f);
    RunSeconds(0.8f);
    ASSERT_LT(camA->noise.AmplitudeGain, 2.f) << "fading";
    controller->CameraBigShake(0.3f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(camA->noise.AmplitudeGain, 2.f);
}

TEST_F(CameraControllerTest, BotTakesTheCurrentCameraUntilTheRigRefocuses) {
    StartRig();
    EXPECT_TRUE(controller->IsFollowing(cft)) << "the rig refocused at start";
    engine::Transform* catchTarget = AddTarget("Bot catch target");

    // With false the target goes to the camera in use, as both its follow and its look-at target.
    controller->SetCameraFollow(catchTarget, false);
    EXPECT_EQ(controller->currentCamera.Get(), camA) << "no switch";
    EXPECT_EQ(camA->Follow.Get(), catchTarget);
    EXPECT_EQ(camA->LookAt.Get(), catchTarget);
    EXPECT_FALSE(controller->IsFollowing(cft));

    // Turned away first, so that the level pivot below is the work of Refocus and not the state it
    // started in.
    rotator->transform().SetLocalEulerAngles({30.f, 45.f, 0.f});
    rotator->Refocus();
    EXPECT_EQ(camA->Follow.Get(), cft);
    EXPECT_EQ(camA->LookAt.Get(), cft);
    // Refocus sets two things apart: the target angle takes the refocus pitch, while the pivot
    // itself is level at once and has yet to turn to that target.
    ExpectNear(rotator->targetAngle, {Rotator::RefocusPitch, 0.f, 0.f}, kTolerance, "target");
    ExpectNear(rotator->transform().LocalEulerAngles(), {0.f, 0.f, 0.f}, kTolerance, "pivot level");
}

TEST_F(CameraControllerTest, SwitchCameraEnablesTheNextOneRoundTheList) {
    StartRig();
    EXPECT_TRUE(camA->IsEnabled());
    EXPECT_FALSE(camB->IsEnabled()) << "only the first camera is enabled after set-up";

    engine::Transform* target = AddTarget("Target");
    // With true the controller moves on to the next camera and gives the target to that one, so it
    // is found on camB.
    controller->SetCameraFollow(target, true);
    EXPECT_EQ(controller->currentCameraIndex, 1);
    EXPECT_FALSE(camA->IsEnabled());
    EXPECT_TRUE(camB->IsEnabled());
    EXPECT_EQ(camB->Follow.Get(), target);

    // Index 1 is the last of two cameras, so the next one is index 0 again.
    controller->SwitchCamera();
    EXPECT_EQ(controller->currentCameraIndex, 0);
    EXPECT_TRUE(camA->IsEnabled());
    EXPECT_FALSE(camB->IsEnabled());
}

TEST_F(CameraControllerTest, NoCamerasIsReportedAndEveryCallIsHarmless) {
    // Must come before StartRig, because the controller looks at its list when it is activated.
    // The two camera objects still exist; only the controller no longer knows them.
    controller->cameras.clear();
    StartRig();
    EXPECT_TRUE(log.HasError("VirtualCameraControllerP 'Cameras': cameras is empty"));
    controller->SetCameraFollow(AddTarget("Target"), true);
    controller->CameraBigShake(0.3f);
    controller->ResetNoise();
    // Frames run after the calls, so the per-frame work meets the empty list as well.
    RunSeconds(0.5f);
    EXPECT_FALSE(controller->IsFollowing(cft));
}

}  // namespace
