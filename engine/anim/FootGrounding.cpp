/*
 * Adjusts an already posed CharacterRig so its feet meet the ground. Solve first probes under both
 * feet and records where they were posed, then lowers the hips for the foot that must go down
 * furthest, and finally bends each leg with two-bone IK towards its own target. It starts from the
 * bones as they stand, so the rig must be posed afresh before each call, or it would work on legs
 * already moved.
 */
#include "engine/anim/FootGrounding.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/CharacterRig.h"
#include "engine/anim/internal/AnimationSystem.h"
#include "engine/anim/internal/TwoBoneIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

// Shared by every FootGrounding that has no probe of its own.
Static<GroundProbe> defaultProbe;

struct Leg {
    Transform* upper;
    Transform* lower;
    Transform* foot;
    Vector3 posed{0.f};  // the foot's position before grounding
    Quaternion posedRotation{1.f, 0.f, 0.f, 0.f};
    bool grounded = false;
    float offset = 0.f;  // how far up (negative: down) the foot must go to stand on the ground
    Vector3 normal{0.f, 1.f, 0.f};
};

}  // namespace

void FootGrounding::SetDefaultProbe(GroundProbe probe) {
    defaultProbe = std::move(probe);
}

FootGrounding::~FootGrounding() {
    AnimationSystem::Remove(this);
}

void FootGrounding::OnEnable() {
    AnimationSystem::Add(this);
}

void FootGrounding::OnDisable() {
    AnimationSystem::Remove(this);
}

// Looks only on this object, unlike the rig's search for its animator, and keeps what it finds.
CharacterRig* FootGrounding::FindRig() {
    if (CharacterRig* found = rig.Get()) return found;
    CharacterRig* found = gameObject().GetComponent<CharacterRig>();
    if (found) rig = found;
    return found;
}

void FootGrounding::Solve() {
    const GroundProbe& probe = probe_ ? probe_ : *defaultProbe;
    CharacterRig* body = FindRig();
    const float w = std::clamp(weight, 0.f, 1.f);
    // Written as negated comparisons so that a NaN weight or maxStep also returns here.
    if (!probe || !body || !(w > 0.f) || !(maxStep >= 0.f)) return;

    const Vector3 up = Vectors::Up;
    std::array<Leg, 2> legs{{
        {body->Bone(RigBone::LeftUpperLeg), body->Bone(RigBone::LeftLowerLeg), body->Bone(RigBone::LeftFoot)},
        {body->Bone(RigBone::RightUpperLeg), body->Bone(RigBone::RightLowerLeg),
         body->Bone(RigBone::RightFoot)},
    }};
    // Starts at 0, so the hips can only be lowered, never raised.
    float lowest = 0.f;
    for (Leg& leg : legs) {
        // A leg with a missing bone, or with no ground in reach, stays ungrounded and gets no
        // correction of its own below.
        if (!leg.upper || !leg.lower || !leg.foot) continue;
        leg.posed = leg.foot->Position();
        leg.posedRotation = leg.foot->Rotation();
        GroundHit hit;
        // The ray starts maxStep above the foot and ends maxStep + footHeight below it: with 0.4
        // and 0.1 it is 0.9 long and reaches 0.5 down.
        if (!probe(leg.posed + up * maxStep, Vectors::Down, 2.f * maxStep + footHeight, layerMask, hit))
            continue;
        leg.grounded = true;
        leg.offset = std::clamp(hit.point.y + footHeight - leg.posed.y, -maxStep, maxStep);
        leg.normal = hit.normal;
        lowest = std::min(lowest, leg.offset);
    }

    // The body comes down to the lower foot; the other leg bends to its higher ground.
    const float drop = lowest * w;
    Transform* hips = body->Bone(RigBone::Hips);
    // With offsets -0.2 and 0.1 at full weight, the hips go down 0.2 and the second leg is bent to
    // end 0.1 above its posed height.
    if (hips && drop < 0.f) hips->SetPosition(hips->Position() + up * drop);
    const float dropped = hips ? drop : 0.f;
    const Vector3 kneeHint = body->transform().Forward();
    for (Leg& leg : legs) {
        if (!leg.grounded) continue;
        const float lift = leg.offset * w;
        // A foot whose lift equals the drop was already carried there by the hips, so IK is
        // skipped. Targets use the position recorded before the drop, so the drop is not counted
        // twice.
        if (std::abs(lift - dropped) > 1e-5f)
            SolveTwoBoneIK(*leg.upper, *leg.lower, *leg.foot, leg.posed + up * lift, kneeHint);
        // The foot keeps its posed turn in the world whatever the knee did, tilted to the slope.
        const Quaternion tilt =
            alignFeet ? glm::slerp(IdentityRotation, FromToRotation(up, leg.normal), w) : IdentityRotation;
        // Set after the IK, which turns the leg bones above the foot; the tilt is on the left so
        // that it acts in world axes.
        leg.foot->SetRotation(tilt * leg.posedRotation);
    }
}

void FootGrounding::RegisterType() {
    TypeRegistry::Component<FootGrounding>("FootGrounding")
        .Field("rig", &FootGrounding::rig)
        .Field("layerMask", &FootGrounding::layerMask)
        .Field("maxStep", &FootGrounding::maxStep)
        .Field("footHeight", &FootGrounding::footHeight)
        .Field("weight", &FootGrounding::weight)
        .Field("alignFeet", &FootGrounding::alignFeet);
}

}  // namespace engine
