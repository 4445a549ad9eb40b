/*
 * Turns body states and attacks into animator parameters and runs a stored hit callback at most
 * once. Awake resolves the references and hashes the parameter names, so it must come before
 * ChangeState or Attack. The clip's event and the delayed call both end in OnHitCallback, and
 * whichever comes first takes the callback.
 */
#include "game/bots/monster/MonsterAnimator.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "extension/AnimationEventTrigger.h"

// The copy's hashes and "Hit" registration start empty, so it relies on its own Awake to fill
// them.
MonsterAnimator::MonsterAnimator(const MonsterAnimator& other)
    : engine::Component(other), animator(other.animator), trigger(other.trigger) {}

void MonsterAnimator::Awake() {
    if (!animator) animator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    if (!trigger)
        trigger = engine::Ref<VornExtension::AnimationEventTrigger>(
            gameObject().GetComponent<VornExtension::AnimationEventTrigger>());
    stateKH = engine::Animator::StringToHash("State");
    changeStateKH = engine::Animator::StringToHash("ChangeState");
    attackKH = engine::Animator::StringToHash("Attack");
    if (trigger) hitEvent = trigger->RegisterEvent("Hit", [this] { OnHitCallback(); });
}

void MonsterAnimator::OnDestroy() {
    attackFinish.Kill();
}

void MonsterAnimator::ChangeState(MonsterAnimationState state) {
    currentState = state;
    // The state is recorded first, so CurrentState answers even without an animator.
    if (!animator) return;
    animator->SetInteger(stateKH, static_cast<int>(state));
    animator->SetTrigger(changeStateKH);
}

void MonsterAnimator::Attack(std::function<void()> hit, std::function<void()> finish) {
    OnHit = std::move(hit);
    if (animator) animator->SetTrigger(attackKH);
    // A new attack replaces the pending hit and cancels the earlier delayed call, so two finishes
    // never overlap.
    attackFinish.Kill();
    const engine::Ref<MonsterAnimator> self(this);
    attackFinish = engine::Tweens::DelayedCall(
        attackTime,
        [self, finish = std::move(finish)] {
            if (self) self->OnHitCallback();
            if (finish) finish();
        },
        true);
}

void MonsterAnimator::OnHitCallback() {
    // OnHit is emptied before the call, so a hit that starts another attack does not lose the new
    // callback.
    if (auto hit = std::exchange(OnHit, nullptr)) hit();
}

void MonsterAnimator::RegisterType() {
    engine::TypeRegistry::Component<MonsterAnimator>("MonsterAnimator")
        .Field("animator", &MonsterAnimator::animator)
        .Field("trigger", &MonsterAnimator::trigger);
}
