#pragma once

namespace engine {

// Registers the animation types content names:
// - "AnimatorController": the data asset of a state machine (see AnimatorController), with its structs
//   "AnimatorParameter", "AnimatorControllerLayer", "AnimatorState", "AnimationEvent",
//   "AnimatorTransition", "AnimatorCondition" and enums "AnimatorParameterType" (Float, Int, Bool,
//   Trigger), "AnimatorConditionMode" (If, IfNot, Greater, Less, Equals, NotEqual).
// - "Animator" with controller, speed, updateMode ("Normal" or "UnscaledTime").
// - "CharacterRig" with animator, layer, poses ([{"state": "ClimbLadder", "pose": "Climb"}]),
//   speedParameter, runSpeed, weight, style ("PoseStyle") and the bones hips, spine, head,
//   left/rightUpperArm, left/rightLowerArm, left/rightHand, left/rightUpperLeg, left/rightLowerLeg,
//   left/rightFoot; enum "PoseKind".
// - "FullBodyIK" with rig, leftHandEffector, rightHandEffector ("IKEffector": target, position,
//   rotation, positionWeight, rotationWeight).
// - "FootGrounding" with rig, layerMask, maxStep, footHeight, weight, alignFeet.
// Call after RegisterEngineTypes, once per engine.
void RegisterAnimTypes();

}  // namespace engine
