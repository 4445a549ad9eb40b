/*
 * Turns gameplay calls into animator parameters: an int says which state, landing or action is
 * meant, then a trigger starts the transition. CurrentState is recorded even without an animator,
 * so later calls can compare with it or send it again. An action is a lock as well as a clip:
 * StartAction raises IsDoingAction, the clip's event runs the stored callback, and ActionLock
 * lowers the flag after its time and sends the body state again.
 */
#include "game/player/presentation/CharacterAnimatorP.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/TypeRegistry.h"

CharacterAnimatorP::CharacterAnimatorP(const CharacterAnimatorP& other)
    : engine::Component(other), animator(other.animator), actionTime(other.actionTime) {}

void CharacterAnimatorP::Awake() {
    if (!animator) animator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
}

void CharacterAnimatorP::OnEnable() {
    // A model handed out again by its pool starts standing, free of any action it was in.
    IsDoingAction = false;
    // Assigned directly rather than through SetState, so nothing is sent to the animator here.
    CurrentState = AnimationState::Locomotion;
}

void CharacterAnimatorP::Update() {
    // Covers a share of the remaining gap each frame. With 0.02 s frames the share is 5 * 0.02 =
    // 0.1, so a move from 0 toward 4 gives 0.4, then 0.76. The clamp stops a frame longer than 0.2
    // s from overshooting the target.
    moveSpeed +=
        (targetMoveSpeed - moveSpeed) * std::clamp(changeMoveSpeed * engine::Time::DeltaTime(), 0.f, 1.f);
    if (animator) animator->SetFloat("MoveSpeed", moveSpeed);
}

void CharacterAnimatorP::ChangeState(AnimationState state) {
    if (state == CurrentState && !resetState) return;
    resetState = false;
    SwitchState(state);
}

void CharacterAnimatorP::SwitchState(AnimationState state) {
    SetState(state);
    if (animator) animator->SetTrigger("ChangeState");
}

void CharacterAnimatorP::SetState(AnimationState state) {
    CurrentState = state;
    if (animator) animator->SetInteger("State", static_cast<int>(state));
}

void CharacterAnimatorP::ChangeVehicle(int vehicleType) {
    if (animator) animator->SetInteger("VehicleType", vehicleType);
    // The body state is unchanged here, so ChangeState would normally drop the call; SwitchState
    // fires the trigger regardless.
    SwitchState(CurrentState);
}

void CharacterAnimatorP::Landing(LandingType type) {
    SetState(AnimationState::Locomotion);
    if (!animator) return;
    animator->SetInteger("LandingType", static_cast<int>(type));
    animator->SetTrigger("Landing");
}

void CharacterAnimatorP::Jump() {
    SetState(AnimationState::Falling);
    if (animator) animator->SetTrigger("Jump");
}

// A climb started before the previous clip's event replaces the stored step, and the earlier step
// never runs.
void CharacterAnimatorP::Climb(std::function<void()> onClimbStep) {
    OnClimbStep = std::move(onClimbStep);
    if (animator) animator->SetTrigger("Climb");
}

void CharacterAnimatorP::Action(ActionType type, std::function<void()> callback,
                                std::function<void()> finish) {
    // A type beyond the end of actionTime gets a lock of 0 seconds: with only two entries, Open
    // (index 2) has no time of its own.
    const auto index = static_cast<size_t>(type);
    StartAction(type, index < actionTime.size() ? actionTime[index] : 0.f, std::move(callback),
                std::move(finish));
}

void CharacterAnimatorP::StartAction(ActionType type, float seconds, std::function<void()> callback,
                                     std::function<void()> finish) {
    // This test comes before OnAttack is stored, so a refused action cannot replace the callback
    // the running one still waits for. Neither callback of a refused action is called.
    if (IsDoingAction) return;
    OnAttack = std::move(callback);
    if (animator) {
        animator->SetInteger("ActionType", static_cast<int>(type));
        animator->SetTrigger("Action");
    }
    IsDoingAction = true;
    StartRoutine(ActionLock(seconds, std::move(finish)));
}

engine::Routine CharacterAnimatorP::ActionLock(float seconds, std::function<void()> finish) {
    co_await engine::WaitForSeconds{seconds};
    IsDoingAction = false;
    // Reads CurrentState after the wait, so a fall that began during the action is what the body
    // returns to. The flag is already down, which lets `finish` start the next action at once.
    SwitchState(CurrentState);
    if (finish) finish();
}

void CharacterAnimatorP::OnAnimationEvent(const std::string& name) {
    // Each callback serves one climb or one action: a clip event heard again (a replayed or blended clip)
    // must not use an item twice.
    if (name == "climb") {
        // The slot is emptied before the call, so a step that calls Climb again keeps the new
        // callback it stores.
        if (auto step = std::exchange(OnClimbStep, nullptr)) step();
    } else if (name == "Action") {
        if (auto attack = std::exchange(OnAttack, nullptr)) attack();
    }
}

void CharacterAnimatorP::RegisterType() {
    engine::TypeRegistry::Component<CharacterAnimatorP>("CharacterAnimatorP")
        .Field("animator", &CharacterAnimatorP::animator)
        .Field("actionTime", &CharacterAnimatorP::actionTime);
}
