#pragma once
#include <cmath>
#include <string>

#include "engine/anim/CharacterRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace anim_test {

// A primitive character 1.9 m tall: hips 1 m up, arms 0.6 m, legs 0.9 m (feet 0.1 m above the ground),
// every bone resting unrotated, with a rig bound to all its bones.
struct RigModel {
    engine::GameObject* root = nullptr;
    engine::CharacterRig* rig = nullptr;

    engine::Transform& Bone(engine::RigBone bone) const { return *rig->Bone(bone); }

    static RigModel Build(const std::string& name = "Body") {
        using engine::GameObject;
        RigModel model;
        model.root = GameObject::Create(name);
        const auto add = [](const char* boneName, engine::Transform& parent, engine::Vector3 at) {
            engine::Transform& bone = GameObject::Create(boneName, &parent)->transform();
            bone.SetLocalPosition(at);
            return &bone;
        };
        engine::CharacterRig* rig = model.rig = model.root->AddComponent<engine::CharacterRig>();
        rig->hips = add("Hips", model.root->transform(), {0, 1, 0});
        rig->spine = add("Spine", *rig->hips, {0, 0.1f, 0});
        rig->head = add("Head", *rig->spine, {0, 0.5f, 0});
        for (const bool left : {true, false}) {
            const float side = left ? -1.f : 1.f;
            engine::Transform* upperArm = add("UpperArm", *rig->spine, {0.25f * side, 0.4f, 0});
            engine::Transform* lowerArm = add("LowerArm", *upperArm, {0, -0.3f, 0});
            engine::Transform* hand = add("Hand", *lowerArm, {0, -0.3f, 0});
            engine::Transform* upperLeg = add("UpperLeg", *rig->hips, {0.12f * side, 0, 0});
            engine::Transform* lowerLeg = add("LowerLeg", *upperLeg, {0, -0.45f, 0});
            engine::Transform* foot = add("Foot", *lowerLeg, {0, -0.45f, 0});
            (left ? rig->leftUpperArm : rig->rightUpperArm) = upperArm;
            (left ? rig->leftLowerArm : rig->rightLowerArm) = lowerArm;
            (left ? rig->leftHand : rig->rightHand) = hand;
            (left ? rig->leftUpperLeg : rig->rightUpperLeg) = upperLeg;
            (left ? rig->leftLowerLeg : rig->rightLowerLeg) = lowerLeg;
            (left ? rig->leftFoot : rig->rightFoot) = foot;
        }
        return model;
    }
};

// Where a hanging limb points now, relative to its parent: degrees of forward swing (negative: back)...
inline float ForwardSwing(const engine::Transform& limb) {
    const engine::Vector3 down = limb.LocalRotation() * engine::Vectors::Down;
    return glm::degrees(std::atan2(down.z, -down.y));
}
// ...and how far up it points, -1 hanging straight down to 1 straight up.
inline float Raised(const engine::Transform& limb) {
    return (limb.LocalRotation() * engine::Vectors::Down).y;
}

}  // namespace anim_test
