/*
 * Moves the hands of a posed character to their effectors, one arm at a time. Enabling the
 * component adds it to AnimationSystem, whose pass calls Solve after the rigs have set the bones;
 * the solve starts from those bone positions, so the order matters. Solve finds the rig and gives
 * the three bones of each arm to Reach, which does the work.
 */
#include "engine/anim/FullBodyIK.h"

#include <algorithm>

#include "engine/anim/CharacterRig.h"
#include "engine/anim/internal/AnimationSystem.h"
#include "engine/anim/internal/TwoBoneIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

void Reach(const IKEffector& effector, Transform* upper, Transform* lower, Transform* hand,
           const Vector3& elbowHint) {
    // A rig without one of the arm's bones leaves that whole arm as posed.
    if (!upper || !lower || !hand) return;
    const float positionWeight = std::clamp(effector.positionWeight, 0.f, 1.f);
    const float rotationWeight = std::clamp(effector.rotationWeight, 0.f, 1.f);
    const Transform* target = effector.target.Get();
    if (positionWeight > 0.f) {
        // A weight of 0.5 aims halfway between the posed hand and the effector.
        const Vector3 goal =
            glm::mix(hand->Position(), target ? target->Position() : effector.position, positionWeight);
        SolveTwoBoneIK(*upper, *lower, *hand, goal, elbowHint);
    }
    // Comes after the solve, since turning the arm bones carries the hand along and would spoil a
    // rotation set earlier.
    if (rotationWeight > 0.f)
        hand->SetRotation(
            glm::slerp(hand->Rotation(), target ? target->Rotation() : effector.rotation, rotationWeight));
}

}  // namespace

FullBodyIK::~FullBodyIK() {
    AnimationSystem::Remove(this);
}

void FullBodyIK::OnEnable() {
    AnimationSystem::Add(this);
}

void FullBodyIK::OnDisable() {
    AnimationSystem::Remove(this);
}

CharacterRig* FullBodyIK::FindRig() {
    if (CharacterRig* found = rig.Get()) return found;
    CharacterRig* found = gameObject().GetComponent<CharacterRig>();
    // Kept in the public field, so later frames skip the component lookup.
    if (found) rig = found;
    return found;
}

void FullBodyIK::Solve() {
    CharacterRig* body = FindRig();
    if (!body) return;
    // Elbows bend backwards and a little down, whichever way the character faces.
    const Vector3 elbowHint = -body->transform().Forward() - 0.3f * body->transform().Up();
    Reach(leftHandEffector, body->Bone(RigBone::LeftUpperArm), body->Bone(RigBone::LeftLowerArm),
          body->Bone(RigBone::LeftHand), elbowHint);
    Reach(rightHandEffector, body->Bone(RigBone::RightUpperArm), body->Bone(RigBone::RightLowerArm),
          body->Bone(RigBone::RightHand), elbowHint);
}

void FullBodyIK::RegisterType() {
    TypeRegistry::Component<FullBodyIK>("FullBodyIK")
        .Field("rig", &FullBodyIK::rig)
        .Field("leftHandEffector", &FullBodyIK::leftHandEffector)
        .Field("rightHandEffector", &FullBodyIK::rightHandEffector);
}

}  // namespace engine
