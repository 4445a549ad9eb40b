#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "game/bots/monster/MonsterAnimationState.h"

namespace engine {
class Animator;
}
namespace VornExtension {
class AnimationEventTrigger;
}

// Drives the monster model's animator: its body state and the attack whose clip raises "Hit" at the moment
// the blow lands. Sits on the animated model next to the animator and its event relay.
class MonsterAnimator : public engine::Component {
  public:
    static void RegisterType();

    // Real seconds from the start of an attack to its finish callback.
    static constexpr float attackTime = 1.f;

    MonsterAnimator() = default;
    // A copy keeps the authored fields; the hit callback and the event registration belong to the original.
    MonsterAnimator(const MonsterAnimator& other);

    const char* TypeName() const override { return "MonsterAnimator"; }

    // The animator on this object when unset.
    engine::Ref<engine::Animator> animator;
    // The clip-event relay on this object when unset.
    engine::Ref<VornExtension::AnimationEventTrigger> trigger;

    // Hashes of "State", "ChangeState" and "Attack", taken when the component is created.
    int stateKH = 0;
    int changeStateKH = 0;
    int attackKH = 0;
    // Run at the next "Hit" event, once.
    std::function<void()> OnHit;

    // Sets "State" and fires "ChangeState".
    void ChangeState(MonsterAnimationState state);
    MonsterAnimationState CurrentState() const { return currentState; }
    // Fires "Attack"; `hit` runs at the clip's "Hit" event and `finish` attackTime real seconds after the
    // start. A clip that never raised "Hit" by then still lands the blow just before `finish`: the door
    // must not stay shut because a clip lacks its event.
    void Attack(std::function<void()> hit, std::function<void()> finish);
    // The "Hit" event: the stored hit callback, once.
    void OnHitCallback();

    void Awake() override;
    void OnDestroy() override;

  private:
    MonsterAnimationState currentState = MonsterAnimationState::Idle;
    engine::Tween attackFinish;
    engine::Subscription hitEvent;
};
