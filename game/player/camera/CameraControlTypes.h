#pragma once

// Registers the camera control components with the content registry:
// - "Rotator": baseRotateStrength, rotateStrengthRange, rotateSpeed, cftUpdateSpeed, minAngleX,
//   maxAngleXTPS, maxAngleXFPS, cft, normalCftPos, climbLadderCftPos, climbCftPos, climbStep1CftPos.
// - "VirtualCameraControllerP": cameras, minFOV, maxFOV, bigShakeMagnitude, smallShakeMagnitude,
//   smallShakeDuration.
// - "FollowCameraObjectP" (no fields).
// Call once per engine, after the engine's types.
void RegisterCameraControlTypes();
