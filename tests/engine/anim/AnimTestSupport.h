#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace anim_test {

inline engine::AnimatorParameter Param(std::string name, engine::AnimatorParameterType type) {
    engine::AnimatorParameter parameter;
    parameter.name = std::move(name);
    parameter.type = type;
    return parameter;
}

inline engine::AnimatorState State(std::string name, float length = 1.f, bool loop = true,
                                   std::vector<engine::AnimationEvent> events = {}) {
    engine::AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    state.events = std::move(events);
    return state;
}

inline engine::AnimationEvent AtFraction(std::string name, float normalizedTime) {
    return {std::move(name), -1.f, normalizedTime};
}

inline engine::AnimatorTransition Transition(std::string from, std::string to,
                                             std::vector<engine::AnimatorCondition> conditions,
                                             float duration = 0.f) {
    engine::AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.conditions = std::move(conditions);
    transition.duration = duration;
    return transition;
}

inline engine::AnimatorTransition AfterExitTime(std::string from, std::string to, float exitTime,
                                                std::vector<engine::AnimatorCondition> conditions = {}) {
    engine::AnimatorTransition transition = Transition(std::move(from), std::move(to), std::move(conditions));
    transition.hasExitTime = true;
    transition.exitTime = exitTime;
    return transition;
}

inline std::shared_ptr<engine::AnimatorController> Controller(
    std::vector<engine::AnimatorParameter> parameters, std::vector<engine::AnimatorState> states,
    std::vector<engine::AnimatorTransition> transitions = {}) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = std::move(parameters);
    engine::AnimatorControllerLayer layer;
    layer.states = std::move(states);
    layer.transitions = std::move(transitions);
    controller->layers.push_back(std::move(layer));
    return controller;
}

// Records the animation events its object's animator passes, in order.
class EventLog : public engine::Component, public engine::IAnimationEventReceiver {
  public:
    void OnAnimationEvent(const std::string& name) override {
        events.push_back(name);
        if (onEvent) onEvent(name);
    }
    std::vector<std::string> events;
    std::function<void(const std::string&)> onEvent;
};

// The test world and an animated object.
class AnimFixture : public ::testing::Test, public TestWorld {
  protected:
    engine::Animator* Animate(std::shared_ptr<engine::AnimatorController> controller,
                              engine::GameObject* object = nullptr) {
        if (!object) object = engine::GameObject::Create("Model");
        auto* animator = object->AddComponent<engine::Animator>();
        animator->controller = std::move(controller);
        return animator;
    }
};

}  // namespace anim_test
