/*
 * Eases both hands of a full-body solver toward their targets. SetIK writes a hand's pose straight
 * to its effector, while ToggleHandWeight only sets a goal that Update approaches each frame, so
 * the pose jumps but its influence fades. Without a solver the calls do nothing.
 */
#include "game/player/items/PlayerIKP.h"

#include <algorithm>

#include "engine/anim/FullBodyIK.h"
#include "engine/anim/IKEffector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/TypeRegistry.h"

void PlayerIKP::Awake() {
    if (!ik)
        ik = engine::Ref<engine::FullBodyIK>(gameObject().GetComponentInChildren<engine::FullBodyIK>(true));
}

void PlayerIKP::SetIK(IKType type, const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (engine::IKEffector* effector = GetIKEffector(type)) {
        effector->position = position;
        effector->rotation = rotation;
    }
}

void PlayerIKP::ToggleHandWeight(bool active) {
    // handWeight is read here only, so a later change to it waits for the next toggle.
    targetHandWeight = active ? handWeight : 0.f;
}

engine::IKEffector* PlayerIKP::GetIKEffector(IKType type) const {
    engine::FullBodyIK* solver = ik.Get();
    if (!solver) return nullptr;
    return type == IKType::RightHand ? &solver->rightHandEffector : &solver->leftHandEffector;
}

void PlayerIKP::Update() {
    engine::FullBodyIK* solver = ik.Get();
    if (!solver) return;
    // Closes a share of the remaining gap: at rate 5 and a 0.02 s frame the share is 0.1, so 0
    // goes to 0.1, then 0.19, toward 1. The clamp stops a frame longer than 0.2 s from
    // overshooting.
    currentHandWeight += (targetHandWeight - currentHandWeight) *
                         std::clamp(handWeightChange * engine::Time::DeltaTime(), 0.f, 1.f);
    for (engine::IKEffector* hand : {&solver->rightHandEffector, &solver->leftHandEffector}) {
        hand->positionWeight = currentHandWeight;
        hand->rotationWeight = currentHandWeight;
    }
}

void PlayerIKP::RegisterType() {
    engine::TypeRegistry::Component<PlayerIKP>("PlayerIKP")
        .Field("ik", &PlayerIKP::ik)
        .Field("handWeight", &PlayerIKP::handWeight)
        .Field("handWeightChange", &PlayerIKP::handWeightChange);
}
