/*
 * Turns the state an Animator is playing into bone transforms. While enabled, the rig is listed
 * with AnimationSystem; ApplyPose then captures rest poses for new bones, looks up the pose kind
 * of the current state, evaluates it, blends in the next state during a cross-fade, and writes the
 * result over the rest pose. Since every write starts from the stored rest pose and not from the
 * bone's present one, repeated calls do not add up.
 */
#include "engine/anim/CharacterRig.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/internal/AnimationSystem.h"
#include "engine/anim/internal/ProceduralPose.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

// In RigBone order.
constexpr std::array<Ref<Transform> CharacterRig::*, kRigBoneCount> kBones{
    &CharacterRig::hips,          &CharacterRig::spine,         &CharacterRig::head,
    &CharacterRig::leftUpperArm,  &CharacterRig::leftLowerArm,  &CharacterRig::leftHand,
    &CharacterRig::rightUpperArm, &CharacterRig::rightLowerArm, &CharacterRig::rightHand,
    &CharacterRig::leftUpperLeg,  &CharacterRig::leftLowerLeg,  &CharacterRig::leftFoot,
    &CharacterRig::rightUpperLeg, &CharacterRig::rightLowerLeg, &CharacterRig::rightFoot,
};

}  // namespace

// Removes the rig here as well, so one destroyed without OnDisable running first does not stay
// listed.
CharacterRig::~CharacterRig() {
    AnimationSystem::Remove(this);
}

void CharacterRig::OnEnable() {
    AnimationSystem::Add(this);
}

void CharacterRig::OnDisable() {
    AnimationSystem::Remove(this);
}

// The enum value is used directly as an index into kBones, so the two orders must match. Null when
// the bone's reference is empty.
Transform* CharacterRig::Bone(RigBone bone) const {
    return (this->*kBones[static_cast<size_t>(bone)]).Get();
}

// An explicit entry in poses wins over a pose that shares the state's name, and the first of
// duplicate entries counts.
PoseKind CharacterRig::KindOf(std::string_view stateName) const {
    for (const StatePose& mapped : poses)
        if (mapped.state == stateName) return mapped.pose;
    if (const auto named = PoseKindFromName(stateName)) return *named;
    // The insert succeeds only for a name not seen before, so each rig warns once per state name.
    if (warned_.emplace(stateName).second)
        Log::Warning(
            fmt::format("CharacterRig on '{}': no pose for state \"{}\"; it stands idle. Map the state "
                        "to a pose under \"poses\"",
                        gameObject().Path(), stateName));
    return PoseKind::Idle;
}

// A found animator is stored in the reference, so later calls skip the search; while none is
// found, each call searches again.
Animator* CharacterRig::FindAnimator() {
    if (Animator* found = animator.Get()) return found;
    Animator* found = gameObject().GetComponentInParent<Animator>();
    if (found) animator = found;
    return found;
}

void CharacterRig::Capture(RigBone bone, Transform& transform) {
    rest_[static_cast<size_t>(bone)] = {&transform, transform.LocalPosition(), transform.LocalRotation(),
                                        transform.LocalScale()};
}

// Bones are read as they stand, so one that ApplyPose has already turned would take that turn into
// its rest pose. Empty bones keep their old entry.
void CharacterRig::CaptureRestPose() {
    for (int b = 0; b < kRigBoneCount; ++b)
        if (Transform* bone = Bone(static_cast<RigBone>(b))) Capture(static_cast<RigBone>(b), *bone);
}

void CharacterRig::MapStates(const Animator& playing) {
    if (playing.controller == mappedFor_) return;
    // Holding the shared pointer keeps the old controller alive, so a new one can never appear at
    // the same address and pass for it in the check above.
    mappedFor_ = playing.controller;
    kinds_.clear();
    if (!mappedFor_ || layer < 0 || layer >= mappedFor_->LayerCount()) return;
    // One entry is pushed per state in layer order, which lets KindAt use the animator's state
    // index directly.
    for (const AnimatorController::State& state : mappedFor_->GetLayer(layer).states)
        kinds_.push_back(KindOf(state.name));
}

PoseKind CharacterRig::KindAt(int state) const {
    return state >= 0 && state < static_cast<int>(kinds_.size()) ? kinds_[static_cast<size_t>(state)]
                                                                 : PoseKind::Idle;
}

float CharacterRig::FrameSeconds() {
    const Animator* playing = FindAnimator();
    const bool unscaled = playing && playing->updateMode == AnimatorUpdateMode::UnscaledTime;
    // A negative animator speed counts as 0, so the rig's clock never runs backwards. At speed 1.5
    // a frame of 0.02 s moves it 0.03 s.
    return (unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()) *
           (playing ? std::max(0.f, playing->speed) : 1.f);
}

void CharacterRig::ApplyPose(float seconds) {
    clock_ += std::max(0.f, seconds);
    for (int b = 0; b < kRigBoneCount; ++b) {
        Transform* bone = Bone(static_cast<RigBone>(b));
        // Captures a bone the first time it is seen, or when its slot now refers to another
        // transform. This has to come before the writes below, or a posed bone would be taken as
        // its own rest.
        if (bone && rest_[static_cast<size_t>(b)].bone != bone) Capture(static_cast<RigBone>(b), *bone);
    }
    // Read after the capture loop, since the hips' rest height is only known then.
    const float hipsHeight = hips ? std::max(0.f, rest_[static_cast<size_t>(RigBone::Hips)].position.y) : 0.f;

    // Stays the default pose when there is no animator or nothing plays, and the bones then return
    // to rest.
    RigPose pose;
    if (Animator* playing = FindAnimator()) {
        const AnimatorStateInfo current = playing->GetCurrentStateInfo(layer);
        if (current.index >= 0) {
            // Has to run before KindAt, which reads the table built here.
            MapStates(*playing);
            float gait = 1.f;
            // With runSpeed 5 and a parameter value of 2.5 the gait is 0.5. The ratio is not
            // capped here, and a runSpeed of 0 or less gives 0 instead of a division by zero.
            if (!speedParameter.empty())
                gait = runSpeed > 0 ? playing->GetFloat(speedParameter) / runSpeed : 0.f;
            pose = ProceduralPose::Evaluate(KindAt(current.index), {current.normalizedTime, gait, clock_},
                                            style, hipsHeight);
            // Both states are evaluated with the same gait and clock, so only their kind and
            // normalised time differ in the blend.
            if (playing->IsInTransition(layer)) {
                const AnimatorStateInfo next = playing->GetNextStateInfo(layer);
                const RigPose nextPose = ProceduralPose::Evaluate(
                    KindAt(next.index), {next.normalizedTime, gait, clock_}, style, hipsHeight);
                pose = ProceduralPose::Blend(pose, nextPose,
                                             playing->GetAnimatorTransitionInfo(layer).normalizedTime);
            }
        }
    }
    // Blends from the default pose, so weight 0.25 shows a quarter of the animation. Weights above
    // 1 act as 1.
    if (weight < 1.f) pose = ProceduralPose::Blend(RigPose{}, pose, weight);
    pose_ = pose;

    for (int b = 0; b < kRigBoneCount; ++b) {
        Transform* bone = Bone(static_cast<RigBone>(b));
        if (!bone) continue;
        const Rest& rest = rest_[static_cast<size_t>(b)];
        // With the rest rotation on the left, the pose's turn is applied in the bone's own rest
        // frame.
        bone->SetLocalRotation(rest.rotation * pose.rotation[static_cast<size_t>(b)]);
        // Only the hips take an offset and a scale; other bones keep their local position, which
        // preserves the model's proportions.
        if (static_cast<RigBone>(b) == RigBone::Hips) {
            bone->SetLocalPosition(rest.position + pose.hipsOffset);
            bone->SetLocalScale(rest.scale * pose.hipsScale);
        }
    }
}

// Only authored settings are registered; the rest pose, clock and state table are built while
// running.
void CharacterRig::RegisterType() {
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
}

}  // namespace engine
