/*
 * Gives bot states direct control of the gait and of how long an action lasts, on top of the
 * shared character animator.
 */
#include "game/bots/anim/CharacterAnimatorBotP.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/resources/TypeRegistry.h"

// Writes the parameter itself, since no per-frame blend would bring it down to 0.
void CharacterAnimatorBotP::Idle() {
    if (animator) animator->SetFloat("MoveSpeed", 0.f);
}

void CharacterAnimatorBotP::ActionBot(float timeDuration, ActionType type, std::function<void()> callback,
                                      std::function<void()> finish) {
    StartAction(type, timeDuration, std::move(callback), std::move(finish));
}

void CharacterAnimatorBotP::RegisterType() {
    engine::TypeRegistry::Component<CharacterAnimatorBotP>("CharacterAnimatorBotP")
        .Base<CharacterAnimatorP>();
}
