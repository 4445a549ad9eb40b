/*
 * Checks when an Animator leaves a state and how it gets to the next, using small controllers
 * built in code. Each test sets parameters, advances time by chosen amounts and reads back state
 * names and normalised times. Conditions and triggers come first, then self-transitions and exit
 * times, and finally the weights of a cross-fade. Parameters take effect at the next Advance, so
 * the order of setting and advancing is part of what each test states.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/anim/AnimTestSupport.h"

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;

namespace {

using anim_test::AfterExitTime;
using anim_test::Controller;
using anim_test::Param;
using anim_test::State;
using anim_test::Transition;

class AnimatorTransitions : public anim_test::AnimFixture {};

TEST_F(AnimatorTransitions, ConditionsOnEachParameterKindGateTheTransition) {
    struct Case {
        const char* name;
        // Parameter name, mode and threshold. Greater is strict: 0.5 against 0.5 does not fire,
        // nor does the integer 1 against 1.
        engine::AnimatorCondition condition;
        std::function<void(engine::Animator&)> set;
        bool fires;
    };
    const Case cases[] = {
        {"trigger set", {"Jump", AnimatorConditionMode::If, 0}, [](auto& a) { a.SetTrigger("Jump"); }, true},
        {"trigger set then reset",
         {"Jump", AnimatorConditionMode::If, 0},
         [](auto& a) {
             // Both calls come before the first Advance, so the transition gets no chance to see
             // the trigger set.
             a.SetTrigger("Jump");
             a.ResetTrigger("Jump");
         },
         false},
        {"bool true",
         {"Grounded", AnimatorConditionMode::If, 0},
         [](auto& a) { a.SetBool("Grounded", true); },
         true},
        {"bool IfNot while true",
         {"Grounded", AnimatorConditionMode::IfNot, 0},
         [](auto& a) { a.SetBool("Grounded", true); },
         false},
        {"bool IfNot while false", {"Grounded", AnimatorConditionMode::IfNot, 0}, [](auto&) {}, true},
        {"float above",
         {"Speed", AnimatorConditionMode::Greater, 0.5f},
         [](auto& a) { a.SetFloat("Speed", 0.6f); },
         true},
        {"float at threshold is not greater",
         {"Speed", AnimatorConditionMode::Greater, 0.5f},
         [](auto& a) { a.SetFloat("Speed", 0.5f); },
         false},
        {"float below",
         {"Speed", AnimatorConditionMode::Less, 0.1f},
         [](auto& a) { a.SetFloat("Speed", 0.05f); },
         true},
        {"int equal",
         {"State", AnimatorConditionMode::Equals, 2},
         [](auto& a) { a.SetInteger("State", 2); },
         true},
        {"int other",
         {"State", AnimatorConditionMode::Equals, 2},
         [](auto& a) { a.SetInteger("State", 3); },
         false},
        {"int not equal",
         {"State", AnimatorConditionMode::NotEqual, 0},
         [](auto& a) { a.SetInteger("State", 1); },
         true},
        {"int greater",
         {"State", AnimatorConditionMode::Greater, 1},
         [](auto& a) { a.SetInteger("State", 1); },
         false},
    };
    for (const Case& c : cases) {
        // A new animator and controller for each case, so no parameter value or current state
        // carries over. All four parameters are declared each time, though a case tests just one.
        auto* animator = Animate(Controller(
            {Param("Jump", AnimatorParameterType::Trigger), Param("Grounded", AnimatorParameterType::Bool),
             Param("Speed", AnimatorParameterType::Float), Param("State", AnimatorParameterType::Int)},
            {State("Idle"), State("Target")}, {Transition("Idle", "Target", {c.condition})}));
        c.set(*animator);
        // One short step has to be enough: a transition whose condition holds must have made
        // Target current by its end.
        animator->Advance(0.02f);
        EXPECT_EQ(animator->GetCurrentStateInfo().IsName("Target"), c.fires) << c.name;
    }
    // Pairing these modes with these parameter kinds must not draw a warning either.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AnimatorTransitions, ATriggerIsConsumedByTheTransitionItFires) {
    // "Hit" from any state, back to Idle when the hit clip ends.
    auto* animator = Animate(
        Controller({Param("Hit", AnimatorParameterType::Trigger)}, {State("Idle"), State("Hit", 0.5f, false)},
                   {Transition("Any State", "Hit", {{"Hit", AnimatorConditionMode::If, 0}}),
                    AfterExitTime("Hit", "Idle", 1.f)}));
    animator->SetTrigger("Hit");
    animator->SetTrigger("Hit");  // set twice, still one hit
    animator->Advance(0.02f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Hit"));
    // A trigger can be read through GetBool; false here means that the transition cleared it.
    EXPECT_FALSE(animator->GetBool("Hit"));
    animator->Advance(0.3f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Hit")) << "not restarted by a spent trigger";
    // 0.3 s into a 0.5 s clip is 0.6, or 0.64 if the firing step counts too. Both lie below 0.7
    // and short of the exit time at 1.
    EXPECT_LT(animator->GetCurrentStateInfo().normalizedTime, 0.7f);
    // Brings the clip past its 0.5 s, so the exit time alone leads back to Idle.
    animator->Advance(0.3f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
    // A full second in Idle would expose a second hit left over from setting the trigger twice,
    // since the any-state transition could fire from here.
    animator->Advance(1.f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));

    // A trigger set while nothing tests it waits for the transition that does.
    animator->SetTrigger("Hit");
    animator->Advance(0.02f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Hit"));
}

TEST_F(AnimatorTransitions, AnyStateTransitionRestartsItsStateOnlyWhenAllowed) {
    for (const bool toSelf : {true, false}) {
        auto again = Transition("Any State", "Hit", {{"Hit", AnimatorConditionMode::If, 0}});
        // Must be set before the controller is built, because the braced list takes a copy of the
        // transition.
        again.canTransitionToSelf = toSelf;
        auto* animator = Animate(Controller({Param("Hit", AnimatorParameterType::Trigger)},
                                            {State("Idle"), State("Hit")}, {again}));
        animator->SetTrigger("Hit");
        animator->Advance(0.1f);
        animator->Advance(0.4f);
        animator->SetTrigger("Hit");
        animator->Advance(0.1f);
        // The first step enters Hit with its playhead at 0, then 0.4 s and 0.1 s bring the 1 s
        // clip to 0.5. If the state may restart, the second trigger puts the playhead back to 0 at
        // the end of that last step; otherwise it plays on.
        EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, toSelf ? 0.f : 0.5f, 1e-4f) << toSelf;
    }
}

TEST_F(AnimatorTransitions, ExitTimeWaitsForThePlayheadAndBelowOneRecursEveryLoop) {
    // Walk (1 s loop) to Stop at 75 % of a pass, but only while "Stop" is set when the playhead gets there.
    auto* animator =
        Animate(Controller({Param("Stop", AnimatorParameterType::Bool)}, {State("Walk"), State("Stop")},
                           {AfterExitTime("Walk", "Stop", 0.75f, {{"Stop", AnimatorConditionMode::If, 0}})}));
    animator->Advance(0.5f);
    animator->SetBool("Stop", true);
    animator->Advance(0.2f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Walk")) << "0.7: not there yet";
    // Cleared before the playhead crosses 0.75, so the crossing between 0.7 and 0.8 finds the
    // condition false and is lost for this pass.
    animator->SetBool("Stop", false);
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Walk")) << "0.8: passed 0.75 while not asked to stop";
    animator->SetBool("Stop", true);
    // From 0.8 to 1.3 the playhead meets no exit point, the next being 1.75. A true condition by
    // itself must not fire.
    animator->Advance(0.5f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Walk")) << "1.3: waits for the next pass";
    animator->Advance(0.5f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Stop")) << "1.8: passed 1.75";

    // At 1 or more (or on a clip that does not loop) the exit time is a point from which on it may fire.
    auto* once = Animate(Controller({}, {State("Attack", 0.5f, false), State("Idle")},
                                    {AfterExitTime("Attack", "Idle", 0.9f)}));
    // 0.4 s of a 0.5 s clip is 0.8, short of 0.9; the next 0.06 s makes it 0.92.
    once->Advance(0.4f);
    EXPECT_TRUE(once->GetCurrentStateInfo().IsName("Attack"));
    once->Advance(0.06f);
    EXPECT_TRUE(once->GetCurrentStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTransitions, CrossFadeWeightsGrowWithTimeUntilTheNextStateTakesOver) {
    auto* animator =
        Animate(Controller({Param("Go", AnimatorParameterType::Trigger)}, {State("A"), State("B", 2.f)},
                           {Transition("A", "B", {{"Go", AnimatorConditionMode::If, 0}}, 0.4f)}));
    // Gives A a playhead of 0.3 before the fade, so that its time cannot be mistaken for the
    // fade's own.
    animator->Advance(0.3f);
    animator->SetTrigger("Go");
    // A zero step tests the transitions without moving time. The fade therefore starts at exactly
    // 0, and each later 0.1 s adds 0.25 to a 0.4 s fade.
    animator->Advance(0.f);
    ASSERT_TRUE(animator->IsInTransition());
    for (const float weight : {0.25f, 0.5f, 0.75f}) {
        animator->Advance(0.1f);
        ASSERT_TRUE(animator->IsInTransition()) << weight;
        EXPECT_NEAR(animator->GetAnimatorTransitionInfo().normalizedTime, weight, 1e-5f);
        EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("A")) << "the fading state stays current";
        EXPECT_TRUE(animator->GetNextStateInfo().IsName("B"));
        // Both play on: B from its start (2 s long), A from where it was.
        EXPECT_NEAR(animator->GetNextStateInfo().normalizedTime, weight * 0.4f / 2.f, 1e-5f);
        // At weight 0.5 the fade has run 0.2 s: B stands at 0.2 / 2 = 0.1 and A, 1 s long, at 0.3
        // + 0.2 = 0.5.
        EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.3f + weight * 0.4f, 1e-5f);
    }
    animator->Advance(0.1f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("B"));
    // B keeps the time it gathered while fading in, 0.4 s of 2 s, and does not start over when it
    // becomes current.
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.2f, 1e-5f);
    // An index of -1 stands for no next state.
    EXPECT_EQ(animator->GetNextStateInfo().index, -1);
}

}  // namespace
