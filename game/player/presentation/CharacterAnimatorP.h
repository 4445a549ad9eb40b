#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/player/presentation/ActionType.h"
#include "game/player/presentation/AnimationState.h"
#include "game/player/presentation/LandingType.h"

namespace engine {
class Animator;
}

// Drives the character model's animator: the body state, landings, jumps, climbs and hand actions, and
// the eased movement blend. Sits next to the animator so that its clip events ("climb", "Action") reach it.
class CharacterAnimatorP : public engine::Component, public engine::IAnimationEventReceiver {
  public:
    static void RegisterType();

    // Rate per second at which the movement blend follows its target.
    static constexpr float changeMoveSpeed = 5.f;

    CharacterAnimatorP() = default;
    // A copy keeps the authored fields; the stored callbacks belong to the original's callers.
    CharacterAnimatorP(const CharacterAnimatorP& other);

    const char* TypeName() const override { return "CharacterAnimatorP"; }

    // The animator on this object when unset.
    engine::Ref<engine::Animator> animator;
    // Seconds of the action lock, by ActionType.
    std::vector<float> actionTime{1.f, 1.f, 0.7f, 0.7f};

    AnimationState CurrentState = AnimationState::Locomotion;
    bool IsDoingAction = false;
    // When set, the next ChangeState is sent even if the state is unchanged.
    bool resetState = false;
    // Stored for the next climb and the next action; each runs once, at its clip's event.
    std::function<void()> OnClimbStep;
    std::function<void()> OnAttack;

    // Sends the state only when it differs from CurrentState (or resetState is set).
    void ChangeState(AnimationState state);
    // Sets the state and fires "ChangeState".
    void SwitchState(AnimationState state);
    // Sets the state without a trigger.
    void SetState(AnimationState state);
    void ChangeVehicle(int vehicleType);
    void Landing(LandingType type);
    void Jump();
    void Climb(std::function<void()> onClimbStep);
    // Dropped while an action runs; `callback` runs at the clip's "Action" event, `finish` after the lock.
    void Action(ActionType type, std::function<void()> callback, std::function<void()> finish = {});
    void SetSpeed(float speed) { targetMoveSpeed = speed; }
    float MoveSpeed() const { return moveSpeed; }
    float TargetMoveSpeed() const { return targetMoveSpeed; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnAnimationEvent(const std::string& name) override;

  protected:
    // Starts an action whose lock lasts `seconds` of game time; dropped while one runs.
    void StartAction(ActionType type, float seconds, std::function<void()> callback,
                     std::function<void()> finish);

  private:
    engine::Routine ActionLock(float seconds, std::function<void()> finish);

    float moveSpeed = 0.f;
    float targetMoveSpeed = 0.f;
};
