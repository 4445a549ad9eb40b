#pragma once

namespace engine {

// Registers the virtual-camera types content names:
// - "VirtualCamera": Follow, LookAt (transforms), priority, cameraDistance, shoulderOffset, damping,
//   lens ("LensSettings": FieldOfView, NearClipPlane, FarClipPlane) and noise ("NoiseSettings":
//   AmplitudeGain, FrequencyGain, PositionAmplitude, RotationAmplitude, Frequency).
// - "CameraCollider": collideAgainst, ignoreTag, cameraRadius, minimumDistanceFromTarget, damping.
// - "CameraBrain": defaultBlend, ignoreTimeScale.
// Call after RegisterEngineTypes, once per engine.
void RegisterCameraTypes();

}  // namespace engine
