/*
 * Tells the type registry how content spells the animation types: an enum pairs strings with
 * values, and each Field pairs a key with the member it fills. A single function registers the
 * enums, then the state machine's structs and the controller asset that holds them, then the
 * components with their own structs, each struct ahead of the type that uses it. The strings are
 * the contract with content, so a member can be renamed in C++ as long as its string stays.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/CharacterRig.h"
#include "engine/anim/FootGrounding.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/PoseKind.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes() {
    // Bool and Trigger both live in the animator's flag value; the difference is that a transition
    // clears the Trigger parameters among its conditions when it fires.
    TypeRegistry::Enum<AnimatorParameterType>("AnimatorParameterType",
                                              {{"Float", AnimatorParameterType::Float},
                                               {"Int", AnimatorParameterType::Int},
                                               {"Bool", AnimatorParameterType::Bool},
                                               {"Trigger", AnimatorParameterType::Trigger}});
    // If and IfNot read the parameter's flag and ignore the threshold; the other four compare its
    // number with the threshold.
    TypeRegistry::Enum<AnimatorConditionMode>("AnimatorConditionMode",
                                              {{"If", AnimatorConditionMode::If},
                                               {"IfNot", AnimatorConditionMode::IfNot},
                                               {"Greater", AnimatorConditionMode::Greater},
                                               {"Less", AnimatorConditionMode::Less},
                                               {"Equals", AnimatorConditionMode::Equals},
                                               {"NotEqual", AnimatorConditionMode::NotEqual}});
    // The mode picks which delta AnimationSystem::Step hands to the animator, so UnscaledTime
    // keeps it moving at its own pace while game time is scaled.
    TypeRegistry::Enum<AnimatorUpdateMode>(
        "AnimatorUpdateMode",
        {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    // The names come from PoseKindNames, so a new pose needs no edit here.
    TypeRegistry::Enum<PoseKind>("PoseKind", PoseKindNames());

    // Which default counts depends on the type. A Trigger starts unset even if defaultBool is
    // true, as Animator::ResetPlayback honours that field for Bool alone.
    TypeRegistry::Struct<AnimatorParameter>("AnimatorParameter")
        .Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
    // For an Int parameter, Equals and NotEqual round the threshold to the nearest integer, while
    // Greater and Less compare with it as written.
    TypeRegistry::Struct<AnimatorCondition>("AnimatorCondition")
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
    // The exit time is looked at only when hasExitTime is set, and it counts clip lengths, not
    // seconds. The duration is the fade in seconds, where 0 cuts at once. canTransitionToSelf
    // matters only for a transition that leaves from any state.
    TypeRegistry::Struct<AnimatorTransition>("AnimatorTransition")
        .Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
    TypeRegistry::Struct<AnimationEvent>("AnimationEvent")
        .Field("name", &AnimationEvent::name)
        .Field("time", &AnimationEvent::time)
        .Field("normalizedTime", &AnimationEvent::normalizedTime);
    // The playback rate is the speed, times the value of the speed parameter if one is named,
    // divided by the length.
    TypeRegistry::Struct<AnimatorState>("AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("length", &AnimatorState::length)
        .Field("loop", &AnimatorState::loop)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter)
        .Field("events", &AnimatorState::events);
    // Playback of a layer begins in its default state, and the layers then advance independently
    // over one shared set of parameters.
    TypeRegistry::Struct<AnimatorControllerLayer>("AnimatorControllerLayer")
        .Field("name", &AnimatorControllerLayer::name)
        .Field("defaultState", &AnimatorControllerLayer::defaultState)
        .Field("states", &AnimatorControllerLayer::states)
        .Field("transitions", &AnimatorControllerLayer::transitions);
    // The authored form. Animator::Bound has it resolved before playing, after which playback
    // addresses parameters, layers and states by index.
    TypeRegistry::Asset<AnimatorController>("AnimatorController")
        .Field("parameters", &AnimatorController::parameters)
        .Field("layers", &AnimatorController::layers);

    // These are the same fields that the Animator copy constructor carries over; the rest of an
    // animator is playback state and is rebuilt on enabling.
    TypeRegistry::Component<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode);

    TypeRegistry::Struct<StatePose>("StatePose")
        .Field("state", &StatePose::state)
        .Field("pose", &StatePose::pose);
    TypeRegistry::Struct<PoseStyle>("PoseStyle")
        .Field("strideAngle", &PoseStyle::strideAngle)
        .Field("kneeBend", &PoseStyle::kneeBend)
        .Field("armSwingAngle", &PoseStyle::armSwingAngle)
        .Field("bobHeight", &PoseStyle::bobHeight)
        .Field("landingSquash", &PoseStyle::landingSquash)
        .Field("deathDrop", &PoseStyle::deathDrop);
    // The rig is posed after all animators have advanced in a frame, so it can follow the state
    // its animator has just reached.
    TypeRegistry::Component<CharacterRig>("CharacterRig")
        .Field("animator", &CharacterRig::animator)
        .Field("layer", &CharacterRig::layer)
        .Field("poses", &CharacterRig::poses)
        .Field("speedParameter", &CharacterRig::speedParameter)
        .Field("runSpeed", &CharacterRig::runSpeed)
        .Field("weight", &CharacterRig::weight)
        .Field("style", &CharacterRig::style)
        .Field("hips", &CharacterRig::hips)
        .Field("spine", &CharacterRig::spine)
        .Field("head", &CharacterRig::head)
        .Field("leftUpperArm", &CharacterRig::leftUpperArm)
        .Field("leftLowerArm", &CharacterRig::leftLowerArm)
        .Field("leftHand", &CharacterRig::leftHand)
        .Field("rightUpperArm", &CharacterRig::rightUpperArm)
        .Field("rightLowerArm", &CharacterRig::rightLowerArm)
        .Field("rightHand", &CharacterRig::rightHand)
        .Field("leftUpperLeg", &CharacterRig::leftUpperLeg)
        .Field("leftLowerLeg", &CharacterRig::leftLowerLeg)
        .Field("leftFoot", &CharacterRig::leftFoot)
        .Field("rightUpperLeg", &CharacterRig::rightUpperLeg)
        .Field("rightLowerLeg", &CharacterRig::rightLowerLeg)
        .Field("rightFoot", &CharacterRig::rightFoot);

    TypeRegistry::Struct<IKEffector>("IKEffector")
        .Field("target", &IKEffector::target)
        .Field("position", &IKEffector::position)
        .Field("rotation", &IKEffector::rotation)
        .Field("positionWeight", &IKEffector::positionWeight)
        .Field("rotationWeight", &IKEffector::rotationWeight);
    // Solved after the rigs are posed; an earlier solve would be overwritten by the pose.
    TypeRegistry::Component<FullBodyIK>("FullBodyIK")
        .Field("rig", &FullBodyIK::rig)
        .Field("leftHandEffector", &FullBodyIK::leftHandEffector)
        .Field("rightHandEffector", &FullBodyIK::rightHandEffector);
    // Solved last in the frame, on top of both the pose and the hands' IK.
    TypeRegistry::Component<FootGrounding>("FootGrounding")
        .Field("rig", &FootGrounding::rig)
        .Field("layerMask", &FootGrounding::layerMask)
        .Field("maxStep", &FootGrounding::maxStep)
        .Field("footHeight", &FootGrounding::footHeight)
        .Field("weight", &FootGrounding::weight)
        .Field("alignFeet", &FootGrounding::alignFeet);
}

}  // namespace engine
