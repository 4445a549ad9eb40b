/*
 * Computes character poses from formulas. Evaluate starts from the rest pose and passes it to the
 * function for the kind, which overwrites the bones it moves; the others keep their rest rotation,
 * as hands and feet do in every pose. Looping poses follow the fractional part of the normalised
 * time or the running clock, while one-shot poses clamp the time to 0..1 and stay at their end.
 * Nothing is kept between calls, so equal inputs give equal poses. Locomotion alone mixes two
 * poses, through Blend.
 */
#include "engine/anim/internal/ProceduralPose.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace engine {

namespace {

constexpr float kTwoPi = 6.2831853f;

Quaternion Turn(float degrees, const Vector3& axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}
// A hanging limb (arm or leg) swung forward; negative swings it back.
Quaternion LimbForward(float degrees) {
    // A hanging limb points along -Y, and a positive turn about +X takes that backwards, towards
    // -Z, hence the minus sign.
    return Turn(-degrees, Vectors::Right);
}
// An upright bone (hips, spine, head) leaning forward; negative leans it back.
Quaternion LeanForward(float degrees) {
    return Turn(degrees, Vectors::Right);
}
// A hanging limb raised out to its side.
Quaternion Spread(float degrees, bool left) {
    return Turn(left ? -degrees : degrees, Vectors::Forward);
}

float Smooth(float t) {
    return t * t * (3.f - 2.f * t);
}

// A value keyed at times 0..1, eased between keys; held at the ends.
float Keys(float t, std::initializer_list<std::pair<float, float>> keys) {
    // Needs at least one key, in rising order of time. With 0 at time 0 and 150 at time 0.3, t =
    // 0.15 is halfway along and gives 75.
    const std::pair<float, float>* previous = keys.begin();
    if (t <= previous->first) return previous->second;
    for (const auto& key : keys) {
        if (t <= key.first) {
            const float span = key.first - previous->first;
            const float along = span > 0 ? (t - previous->first) / span : 1.f;
            return previous->second + (key.second - previous->second) * Smooth(along);
        }
        previous = &key;
    }
    return previous->second;
}

// Drops the counted loops: 2.25 gives 0.25. Subtracting in double keeps the motion smooth after
// many loops.
float Fraction(double normalizedTime) {
    return static_cast<float>(normalizedTime - std::floor(normalizedTime));
}

float Once(double normalizedTime) {
    return std::clamp(static_cast<float>(normalizedTime), 0.f, 1.f);
}

void Idle(const PoseInput& in, RigPose& pose) {
    // One breath takes three seconds of the rig's clock, so its pace does not depend on the
    // state's length.
    const float breath = std::sin(kTwoPi * in.clock / 3.f);
    pose[RigBone::Spine] = LeanForward(1.5f * breath);
    pose[RigBone::Head] = LeanForward(-breath);
    pose[RigBone::LeftUpperArm] = Spread(6.f, true);
    pose[RigBone::RightUpperArm] = Spread(6.f, false);
    pose[RigBone::LeftLowerArm] = LimbForward(8.f);
    pose[RigBone::RightLowerArm] = LimbForward(8.f);
}

// One stride per pass of the state: the left leg forward at a quarter, the right at three quarters, the
// arms against the legs, the knee folding as its leg swings through, the hips lowest at full stride.
void Gait(const PoseInput& in, const PoseStyle& style, RigPose& pose) {
    const float phase = kTwoPi * Fraction(in.normalizedTime);
    const float swing = std::sin(phase);
    const float through = std::cos(phase);
    pose[RigBone::LeftUpperLeg] = LimbForward(style.strideAngle * swing);
    pose[RigBone::RightUpperLeg] = LimbForward(-style.strideAngle * swing);
    // The cosine is positive while the left leg moves forward, so the knee folds only then, most
    // as the leg passes under the body; the right knee takes the other half of the cycle.
    pose[RigBone::LeftLowerLeg] = LimbForward(-style.kneeBend * std::max(0.f, through));
    pose[RigBone::RightLowerLeg] = LimbForward(-style.kneeBend * std::max(0.f, -through));
    // The right-hand factor applies first: the arm is spread by the same 6 degrees as in Idle,
    // then swung.
    pose[RigBone::LeftUpperArm] = LimbForward(-style.armSwingAngle * swing) * Spread(6.f, true);
    pose[RigBone::RightUpperArm] = LimbForward(style.armSwingAngle * swing) * Spread(6.f, false);
    pose[RigBone::LeftLowerArm] = LimbForward(25.f);
    pose[RigBone::RightLowerArm] = LimbForward(25.f);
    pose[RigBone::Spine] = LeanForward(6.f);
    // The absolute value gives two dips per cycle, one for each step.
    pose.hipsOffset.y = -style.bobHeight * std::abs(swing);
}

void Falling(const PoseInput& in, RigPose& pose) {
    const float flail = std::sin(kTwoPi * 1.5f * in.clock);
    // Spread first, then raised: a raised arm stays out to its own side.
    pose[RigBone::LeftUpperArm] = LimbForward(150.f + 10.f * flail) * Spread(25.f, true);
    pose[RigBone::RightUpperArm] = LimbForward(150.f - 10.f * flail) * Spread(25.f, false);
    pose[RigBone::LeftUpperLeg] = LimbForward(25.f + 8.f * flail);
    pose[RigBone::RightUpperLeg] = LimbForward(-10.f - 8.f * flail);
    pose[RigBone::LeftLowerLeg] = LimbForward(-35.f);
    pose[RigBone::RightLowerLeg] = LimbForward(-35.f);
    pose[RigBone::Spine] = LeanForward(-5.f);
}

// Hand over hand: one arm reaches up while the other pulls, the opposite knee comes up with the pull.
void Climb(const PoseInput& in, RigPose& pose) {
    const float reach = std::sin(kTwoPi * Fraction(in.normalizedTime));
    // Each of these is 0 for the half of the cycle the other one takes. At a quarter, reach is 1:
    // the left arm is up at 175 degrees, the right is at 135 with its elbow at 40, and the right
    // thigh is raised 35.
    const float left = std::max(0.f, -reach);
    const float right = std::max(0.f, reach);
    pose[RigBone::LeftUpperArm] = LimbForward(155.f + 20.f * reach);
    pose[RigBone::RightUpperArm] = LimbForward(155.f - 20.f * reach);
    pose[RigBone::LeftLowerArm] = LimbForward(15.f + 25.f * left);
    pose[RigBone::RightLowerArm] = LimbForward(15.f + 25.f * right);
    pose[RigBone::LeftUpperLeg] = LimbForward(35.f * left);
    pose[RigBone::RightUpperLeg] = LimbForward(35.f * right);
    pose[RigBone::LeftLowerLeg] = LimbForward(-50.f * left);
    pose[RigBone::RightLowerLeg] = LimbForward(-50.f * right);
    pose[RigBone::Spine] = LeanForward(8.f);
}

// The arm winds up to 150 degrees by 0.3, then cuts down to 20 in half that time. Equal
// neighbouring keys hold it there until 0.7, and each track ends at 0, back at rest.
void Attack(float t, RigPose& pose) {
    pose[RigBone::RightUpperArm] =
        LimbForward(Keys(t, {{0.f, 0.f}, {0.3f, 150.f}, {0.45f, 20.f}, {0.7f, 20.f}, {1.f, 0.f}}));
    pose[RigBone::RightLowerArm] = LimbForward(Keys(t, {{0.f, 0.f}, {0.3f, 40.f}, {0.45f, 5.f}, {1.f, 0.f}}));
    pose[RigBone::LeftUpperArm] =
        LimbForward(Keys(t, {{0.f, 0.f}, {0.3f, -20.f}, {0.45f, 15.f}, {1.f, 0.f}}));
    pose[RigBone::Spine] =
        LeanForward(Keys(t, {{0.f, 0.f}, {0.3f, -10.f}, {0.45f, 15.f}, {0.7f, 15.f}, {1.f, 0.f}}));
}

void Click(float t, RigPose& pose) {
    pose[RigBone::RightUpperArm] = LimbForward(Keys(t, {{0.f, 0.f}, {0.3f, 80.f}, {0.7f, 80.f}, {1.f, 0.f}}));
    // The elbow straightens and folds again between 0.3 and 0.6 while the upper arm holds still,
    // which makes the press.
    pose[RigBone::RightLowerArm] =
        LimbForward(Keys(t, {{0.f, 0.f}, {0.3f, 40.f}, {0.45f, 0.f}, {0.6f, 40.f}, {1.f, 0.f}}));
}

void Open(float t, RigPose& pose) {
    const float arms = Keys(t, {{0.f, 0.f}, {0.25f, 80.f}, {0.75f, 70.f}, {1.f, 0.f}});
    // The elbows fold from 10 to 60 degrees between 0.25 and 0.6, while the spine goes from
    // leaning forward to leaning back: the pull.
    const float elbows = Keys(t, {{0.f, 0.f}, {0.25f, 10.f}, {0.6f, 60.f}, {0.75f, 60.f}, {1.f, 0.f}});
    pose[RigBone::LeftUpperArm] = LimbForward(arms);
    pose[RigBone::RightUpperArm] = LimbForward(arms);
    pose[RigBone::LeftLowerArm] = LimbForward(elbows);
    pose[RigBone::RightLowerArm] = LimbForward(elbows);
    pose[RigBone::Spine] = LeanForward(Keys(t, {{0.f, 0.f}, {0.25f, 10.f}, {0.6f, -8.f}, {1.f, 0.f}}));
}

// Shared key times keep arm, elbow and head together: raised by a quarter, held to three quarters,
// then back.
void UseItem(float t, RigPose& pose) {
    pose[RigBone::RightUpperArm] =
        LimbForward(Keys(t, {{0.f, 0.f}, {0.25f, 95.f}, {0.75f, 95.f}, {1.f, 0.f}}));
    pose[RigBone::RightLowerArm] =
        LimbForward(Keys(t, {{0.f, 0.f}, {0.25f, 30.f}, {0.75f, 30.f}, {1.f, 0.f}}));
    pose[RigBone::Head] = LeanForward(Keys(t, {{0.f, 0.f}, {0.25f, 10.f}, {0.75f, 10.f}, {1.f, 0.f}}));
}

// Topples backwards over the first half of the clip and lies there.
void Dead(float t, const PoseStyle& style, float hipsHeight, RigPose& pose) {
    // At a quarter of the clip this is 0.5: the body leans back 45 degrees and, with the default
    // deathDrop, the hips have sunk by 0.4 of their height.
    const float down = Smooth(std::clamp(t * 2.f, 0.f, 1.f));
    pose[RigBone::Hips] = LeanForward(-90.f * down);
    pose.hipsOffset.y = -style.deathDrop * hipsHeight * down;
    pose[RigBone::LeftUpperArm] = Spread(60.f * down, true);
    pose[RigBone::RightUpperArm] = Spread(60.f * down, false);
    pose[RigBone::LeftLowerLeg] = LimbForward(-15.f * down);
    pose[RigBone::RightLowerLeg] = LimbForward(-15.f * down);
}

// Squashes and springs back over the clip. The hips sink by what the squash takes off the legs, so the
// feet stay on the ground.
void Landing(float t, float depthScale, const PoseStyle& style, float hipsHeight, RigPose& pose) {
    // Peaks at mid-clip and returns to 0. A hard landing in the default style peaks at amount 2
    // and squash 0.3, so the hips scale to 0.7 in height and 1.15 in width.
    const float amount = std::sin(3.14159265f * t) * depthScale;
    const float squash = style.landingSquash * amount;
    pose.hipsScale = {1.f + squash * 0.5f, 1.f - squash, 1.f + squash * 0.5f};
    pose.hipsOffset.y = -hipsHeight * squash;
    pose[RigBone::LeftUpperLeg] = LimbForward(20.f * amount);
    pose[RigBone::RightUpperLeg] = LimbForward(20.f * amount);
    pose[RigBone::LeftLowerLeg] = LimbForward(-40.f * amount);
    pose[RigBone::RightLowerLeg] = LimbForward(-40.f * amount);
    pose[RigBone::Spine] = LeanForward(10.f * amount);
    pose[RigBone::LeftUpperArm] = Spread(15.f * amount, true);
    pose[RigBone::RightUpperArm] = Spread(15.f * amount, false);
}

}  // namespace

RigPose ProceduralPose::Evaluate(PoseKind kind, const PoseInput& input, const PoseStyle& style,
                                 float hipsHeight) {
    RigPose pose;
    // There is no default case: a kind not listed here would come back in the rest pose.
    switch (kind) {
        case PoseKind::Idle:
            Idle(input, pose);
            break;
        case PoseKind::Locomotion: {
            RigPose standing;
            Idle(input, standing);
            Gait(input, style, pose);
            // At gait 0.5 a leg at full stride is turned 17.5 of its default 35 degrees. Blend
            // builds a separate result, so pose can be both source and destination.
            pose = Blend(standing, pose, std::clamp(input.gait, 0.f, 1.f));
            break;
        }
        case PoseKind::Falling:
            Falling(input, pose);
            break;
        case PoseKind::Climb:
            Climb(input, pose);
            break;
        case PoseKind::Attack:
            Attack(Once(input.normalizedTime), pose);
            break;
        case PoseKind::Click:
            Click(Once(input.normalizedTime), pose);
            break;
        case PoseKind::Open:
            Open(Once(input.normalizedTime), pose);
            break;
        case PoseKind::UseItem:
            UseItem(Once(input.normalizedTime), pose);
            break;
        case PoseKind::Dead:
            Dead(Once(input.normalizedTime), style, hipsHeight, pose);
            break;
        case PoseKind::Landing:
            Landing(Once(input.normalizedTime), 1.f, style, hipsHeight, pose);
            break;
        case PoseKind::HardLanding:
            Landing(Once(input.normalizedTime), 2.f, style, hipsHeight, pose);
            break;
    }
    return pose;
}

RigPose ProceduralPose::Blend(const RigPose& from, const RigPose& to, float weight) {
    const float w = std::clamp(weight, 0.f, 1.f);
    RigPose out;
    // Slerp keeps each rotation at unit length and turns it evenly, which a plain mix would not.
    for (size_t i = 0; i < out.rotation.size(); ++i)
        out.rotation[i] = glm::slerp(from.rotation[i], to.rotation[i], w);
    out.hipsOffset = glm::mix(from.hipsOffset, to.hipsOffset, w);
    out.hipsScale = glm::mix(from.hipsScale, to.hipsScale, w);
    return out;
}

}  // namespace engine
