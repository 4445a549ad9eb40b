#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "extension/Singleton.h"

namespace engine {
class CameraBrain;
class CameraCollider;
class Transform;
class VirtualCamera;
}  // namespace engine

// Owns the game's virtual cameras, exactly one of them enabled: their field of view (from the player's
// setting), follow target and distance, collision avoidance and shakes. The player's rig gives it the CFT
// to follow; a bot that catches the player points it at its own catch target until the rig refocuses.
class VirtualCameraControllerP : public VornExtension::Singleton<VirtualCameraControllerP> {
  public:
    static void RegisterType();

    // Seconds a shake takes to fade out once its time is up.
    static constexpr float NoiseFadeDuration = 1.f;

    const char* TypeName() const override { return "VirtualCameraControllerP"; }

    std::vector<engine::Ref<engine::VirtualCamera>> cameras;
    float minFOV = 50.f;  // degrees, at the setting 0
    float maxFOV = 80.f;  // degrees, at the setting 1
    // Noise amplitude gains of the two shakes, and how long a small one lasts in seconds.
    float bigShakeMagnitude = 3.f;
    float smallShakeMagnitude = 1.f;
    float smallShakeDuration = 0.2f;

    engine::Ref<engine::CameraBrain> mainCamera;
    engine::Ref<engine::VirtualCamera> currentCamera;
    int currentCameraIndex = 0;
    std::vector<engine::Ref<engine::CameraCollider>> colliders;

    // The main camera's blend between virtual cameras, in seconds; 0 without a main camera.
    float TimeChangeCamera();

    // The current camera (the next one first, with `switchCam`) follows and looks at `target`.
    void SetCameraFollow(engine::Transform* target, bool switchCam);
    // Disables the current camera and enables the next, after the last the first.
    void SwitchCamera();
    bool IsFollowing(const engine::Transform* target) const;
    void SetFollowDistance(float distance);
    void ToggleCollider(bool value);
    void SetFOV(float value);
    // Field-of-view slider 0..1 across minFOV..maxFOV.
    void UpdateFovSetting(float percent);
    // Shakes the current camera hard for `duration` seconds of game time, then fades the shake out.
    void CameraBigShake(float duration);
    void CameraSmallShake();
    // Fades the current camera's shake out over NoiseFadeDuration.
    void ResetNoise();

    void Start() override;

  protected:
    void SetUp() override;

  private:
    void Shake(float magnitude, float duration);
    engine::Routine ResetNoiseAfter(float seconds);

    engine::Tween noiseFade;
    engine::Subscription fovChanged;
};
