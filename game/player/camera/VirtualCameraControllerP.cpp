/*
 * Routes the settings of the view to the virtual cameras and runs their shakes. Field of view and
 * follow distance go to every camera in the list, so a switch finds them already in place, while
 * the follow target and the noise go to the current one alone. SetUp must have picked that camera
 * before a target or a shake can take hold. A shake sets the noise gain at once, waits in a
 * routine and then tweens the gain back to zero.
 */
#include "game/player/camera/VirtualCameraControllerP.h"

#include <fmt/format.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/flow/DataManagerP.h"

void VirtualCameraControllerP::SetUp() {
    if (engine::Camera* main = engine::Camera::Main())
        mainCamera = main->gameObject().GetComponent<engine::CameraBrain>();
    // Emptied first, so that a repeated SetUp doesn't list a collider twice.
    colliders.clear();
    for (engine::CameraCollider* collider :
         gameObject().GetComponentsInChildren<engine::CameraCollider>(true))
        colliders.emplace_back(collider);
    currentCameraIndex = 0;
    currentCamera = cameras.empty() ? nullptr : cameras[0];
    if (!currentCamera) {
        engine::Log::Error(
            fmt::format("VirtualCameraControllerP '{}': cameras is empty or its first entry is missing, so "
                        "the view follows nothing; list the virtual cameras in cameras",
                        gameObject().Path()));
        return;
    }
    // Whatever the scene left enabled is turned off before the first camera is turned on, which
    // leaves exactly one running. Empty entries are skipped.
    for (const engine::Ref<engine::VirtualCamera>& camera : cameras)
        if (camera) camera->SetEnabled(false);
    currentCamera->SetEnabled(true);
}

void VirtualCameraControllerP::Start() {
    // Applies the stored setting once; later changes arrive through the subscription.
    UpdateFovSetting(DataManagerP::FOVSeting());
    fovChanged = DataManagerP::OnChangeFOV.Add(this, &VirtualCameraControllerP::UpdateFovSetting);
}

// Repeats SetUp's lookup on each call until it finds a brain, then keeps that reference.
float VirtualCameraControllerP::TimeChangeCamera() {
    // The main camera may come into the scene after this controller.
    if (!mainCamera)
        if (engine::Camera* main = engine::Camera::Main())
            mainCamera = main->gameObject().GetComponent<engine::CameraBrain>();
    return mainCamera ? mainCamera->defaultBlend : 0.f;
}

void VirtualCameraControllerP::SetCameraFollow(engine::Transform* target, bool switchCam) {
    // Switching comes first so that the target lands on the new camera; the one left behind keeps
    // its old target.
    if (switchCam) SwitchCamera();
    if (!currentCamera) return;
    currentCamera->Follow = target;
    currentCamera->LookAt = target;
}

void VirtualCameraControllerP::SwitchCamera() {
    // An empty list would make the modulo below divide by zero.
    if (cameras.empty()) return;
    if (currentCamera) {
        // A shake belongs to the view that shows it.
        noiseFade.Kill();
        // ResetNoise works on the current camera only, so a gain left here would shake again when
        // this camera's turn comes back.
        currentCamera->noise.AmplitudeGain = 0.f;
        currentCamera->SetEnabled(false);
    }
    // With three cameras, index 2 moves on to (2 + 1) % 3 = 0. An empty entry leaves no current
    // camera, and the next call steps past it.
    currentCameraIndex = (currentCameraIndex + 1) % static_cast<int>(cameras.size());
    currentCamera = cameras[static_cast<size_t>(currentCameraIndex)];
    if (currentCamera) currentCamera->SetEnabled(true);
}

bool VirtualCameraControllerP::IsFollowing(const engine::Transform* target) const {
    // A null target never counts as followed, even when the camera itself follows nothing.
    return target && currentCamera && currentCamera->Follow.Get() == target;
}

void VirtualCameraControllerP::SetFollowDistance(float distance) {
    for (const engine::Ref<engine::VirtualCamera>& camera : cameras)
        if (camera) camera->cameraDistance = distance;
}

void VirtualCameraControllerP::ToggleCollider(bool value) {
    // Only colliders found by SetUp are switched; one added below this object later is not in the
    // list.
    for (const engine::Ref<engine::CameraCollider>& collider : colliders)
        if (collider) collider->SetEnabled(value);
}

void VirtualCameraControllerP::SetFOV(float value) {
    for (const engine::Ref<engine::VirtualCamera>& camera : cameras)
        if (camera) camera->lens.FieldOfView = value;
}

void VirtualCameraControllerP::UpdateFovSetting(float percent) {
    // The default range of 50 to 80 degrees gives 65 at 0.5. The setting isn't clamped, so a value
    // outside 0..1 leaves the range.
    SetFOV(minFOV + (maxFOV - minFOV) * percent);
}

void VirtualCameraControllerP::CameraBigShake(float duration) {
    Shake(bigShakeMagnitude, duration);
}

void VirtualCameraControllerP::CameraSmallShake() {
    Shake(smallShakeMagnitude, smallShakeDuration);
}

void VirtualCameraControllerP::Shake(float magnitude, float duration) {
    if (!currentCamera) return;
    // A fade still running would pull the new shake down at once.
    noiseFade.Kill();
    // The gain is replaced, not added to, so a small shake during a big one lowers it.
    currentCamera->noise.AmplitudeGain = magnitude;
    StartRoutine(ResetNoiseAfter(duration));
}

// The fade acts on the camera that is current when the wait ends, not on the one that was current
// at the start.
engine::Routine VirtualCameraControllerP::ResetNoiseAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    ResetNoise();
}

void VirtualCameraControllerP::ResetNoise() {
    // Ends the earlier fade so that two tweens don't write the same gain.
    noiseFade.Kill();
    // The lambdas hold their own reference, so the fade stays with this camera even if
    // currentCamera changes, and each access checks that it still exists.
    engine::Ref<engine::VirtualCamera> camera = currentCamera;
    if (!camera) return;
    noiseFade = engine::Tweens::To([camera] { return camera ? camera->noise.AmplitudeGain : 0.f; },
                                   [camera](float gain) {
                                       if (camera) camera->noise.AmplitudeGain = gain;
                                   },
                                   0.f, NoiseFadeDuration)
                    .SetTarget(camera.Get());
}

void VirtualCameraControllerP::RegisterType() {
    engine::TypeRegistry::Component<VirtualCameraControllerP>("VirtualCameraControllerP")
        .Field("cameras", &VirtualCameraControllerP::cameras)
        .Field("minFOV", &VirtualCameraControllerP::minFOV)
        .Field("maxFOV", &VirtualCameraControllerP::maxFOV)
        .Field("bigShakeMagnitude", &VirtualCameraControllerP::bigShakeMagnitude)
        .Field("smallShakeMagnitude", &VirtualCameraControllerP::smallShakeMagnitude)
        .Field("smallShakeDuration", &VirtualCameraControllerP::smallShakeDuration);
}
