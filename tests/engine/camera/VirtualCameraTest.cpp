/*
 * Checks where a single virtual camera puts the render camera: behind its target, at its own place
 * when it follows nothing, or lagging when damped. The tests move the targets, tick and compare
 * the render camera's position and forward axis with values worked out from the target's pose. The
 * damping test is one long sequence in which each step starts from the lag the step before has
 * left.
 */
#include "engine/core/Time.h"
#include "tests/engine/camera/CameraTestWorld.h"

using engine::Vector3;

namespace {

using VirtualCameraTest = CameraTestWorld;

struct FramingCase {
    const char* name;
    Vector3 targetPosition;
    Vector3 targetEuler;
    float distance;
    Vector3 shoulder;
};

TEST_F(VirtualCameraTest, StandsBehindItsTargetAtTheCameraDistanceAndLooksAtIt) {
    const FramingCase cases[] = {
        {"level, behind", {1.f, 2.f, 3.f}, {0.f, 0.f, 0.f}, 3.f, Vector3(0.f)},
        {"turned and pitched down", {0.f, 1.5f, 0.f}, {18.f, 90.f, 0.f}, 4.f, Vector3(0.f)},
        {"over the shoulder", {0.f, 1.f, 0.f}, {10.f, -30.f, 0.f}, 2.5f, {0.6f, 0.2f, 0.f}},
        {"first person: on the head", {2.f, 1.7f, -1.f}, {30.f, -45.f, 0.f}, 0.f, Vector3(0.f)},
    };
    // One target and camera serve all the cases; with no damping set, one tick is enough to reach
    // each new pose.
    engine::Transform* target = AddTarget("CFT", Vector3(0.f));
    engine::VirtualCamera* virtualCamera = AddVirtualCamera("Camera", target);
    for (const FramingCase& c : cases) {
        target->SetPosition(c.targetPosition);
        target->SetEulerAngles(c.targetEuler);
        virtualCamera->cameraDistance = c.distance;
        virtualCamera->shoulderOffset = c.shoulder;
        engine.Tick();
        const engine::Quaternion rotation = target->Rotation();
        // The shoulder offset and the distance are in the target's space and turn with it. In the
        // first case nothing is turned, so (1, 2, 3) and 3 m give (1, 2, 0).
        const Vector3 expected = c.targetPosition + rotation * (c.shoulder + Vector3(0.f, 0.f, -c.distance));
        ExpectNear(CameraPosition(), expected, kTolerance, c.name);
        const Vector3 toTarget = c.targetPosition - expected;
        // At distance 0 the camera sits on its target and has no direction to look in; normalising
        // the zero vector would give NaN, so the target's own forward is expected.
        const Vector3 forward = glm::length(toTarget) > 1e-3f ? glm::normalize(toTarget) : target->Forward();
        ExpectNear(CameraForward(), forward, kTolerance, c.name);
        // A level right axis means the camera has no roll, whatever the pitch and yaw.
        EXPECT_NEAR(glm::dot(camera->transform().Right(), engine::Vectors::Up), 0.f, kTolerance) << c.name;
    }
}

TEST_F(VirtualCameraTest, LooksAtAnotherTargetOrStaysPutWithoutAFollowTarget) {
    engine::Transform* follow = AddTarget("Follow", {0.f, 1.f, 0.f});
    engine::Transform* other = AddTarget("Other", {5.f, 1.f, 0.f});
    engine::VirtualCamera* virtualCamera = AddVirtualCamera("Camera", follow);
    virtualCamera->LookAt = other;
    engine.Tick();
    ExpectNear(CameraPosition(), {0.f, 1.f, -3.f}, kTolerance);
    ExpectNear(CameraForward(), glm::normalize(Vector3(5.f, 0.f, 3.f)), kTolerance);

    // Without a follow target the camera's own transform sets the place, while LookAt still turns
    // it: from (5, 1, -5) to (5, 1, 0) is straight along +Z.
    virtualCamera->Follow = nullptr;
    virtualCamera->transform().SetPosition({5.f, 1.f, -5.f});
    engine.Tick();
    ExpectNear(CameraPosition(), {5.f, 1.f, -5.f}, kTolerance);
    ExpectNear(CameraForward(), engine::Vectors::Forward, kTolerance);
}

TEST_F(VirtualCameraTest, DampingLagsBehindMovesButNotTurnsAndWarpsKeepOrDropTheLag) {
    engine::Transform* target = AddTarget("CFT", Vector3(0.f));
    engine::VirtualCamera* virtualCamera = AddVirtualCamera("Camera", target, 2.f);
    virtualCamera->damping = Vector3(0.5f);
    engine.Tick();
    // The first tick places the camera without lag, although damping is already set.
    ExpectNear(CameraPosition(), {0.f, 0.f, -2.f}, kTolerance);

    // A turn orbits the camera at once.
    target->SetEulerAngles({0.f, 90.f, 0.f});
    engine.Tick();
    ExpectNear(CameraPosition(), {-2.f, 0.f, 0.f}, kTolerance);

    target->SetPosition({0.f, 0.f, 10.f});
    engine.Tick();
    // The camera was at z = 0, so no movement at all would leave a lag of 10 m and no damping
    // would leave none.
    const float lagZ = 10.f - CameraPosition().z;
    EXPECT_GT(lagZ, 1.f);
    EXPECT_LT(lagZ, 10.f);
    // The view stays square to the target while the place lags.
    ExpectNear(CameraForward(), engine::Vectors::Right, kTolerance);

    target->SetPosition({0.f, 0.f, 110.f});
    // The reported shift must equal the jump, here 110 - 10 = 100 m. It carries the camera along,
    // so the old lag remains and shrinks by one more tick instead of growing by 100 m.
    virtualCamera->OnTargetWarped(*target, {0.f, 0.f, 100.f});
    engine.Tick();
    const float lagAfterWarp = 110.f - CameraPosition().z;
    EXPECT_GT(lagAfterWarp, 0.f);
    EXPECT_LT(lagAfterWarp, lagZ);

    engine.RunFrames(30);  // the damping time: 1% of a gap remains
    EXPECT_LT(110.f - CameraPosition().z, 0.01f * lagZ + kTolerance);

    target->SetPosition({0.f, 0.f, -50.f});
    // Called after the target has moved, so that the lag over the 160 m jump is dropped and the
    // camera stands in place on the next tick.
    virtualCamera->MoveToTargetNow();
    engine.Tick();
    ExpectNear(CameraPosition(), {-2.f, 0.f, -50.f}, kTolerance);
}

}  // namespace
