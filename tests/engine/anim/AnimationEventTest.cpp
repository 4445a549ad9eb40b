#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/anim/AnimTestSupport.h"

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using Events = std::vector<std::string>;

namespace {

using anim_test::AtFraction;
using anim_test::Controller;
using anim_test::EventLog;
using anim_test::Param;
using anim_test::State;

class AnimationEvents : public anim_test::AnimFixture {
  protected:
    // A 1 s walk loop: the left foot lands at a quarter (by fraction), the right at 0.75 s (in seconds).
    engine::Animator* Walker() {
        auto* object = engine::GameObject::Create("Walker");
        recorder = object->AddComponent<EventLog>();
        return Animate(
            Controller({}, {State("Walk", 1.f, true, {AtFraction("StepL", 0.25f), {"StepR", 0.75f, -1.f}})}),
            object);
    }
    EventLog* recorder = nullptr;
};

TEST_F(AnimationEvents, FireOncePerLoopPassAlsoWhenAFrameJumpsOverThem) {
    struct Case {
        const char* name;
        std::vector<float> frames;
        Events expected;
    };
    const Case cases[] = {
        {"small frames over two and a half loops",
         std::vector<float>(125, 0.02f),
         {"StepL", "StepR", "StepL", "StepR", "StepL"}},
        {"one long frame over both", {0.9f}, {"StepL", "StepR"}},
        {"a frame over two loops passes each point once per loop",
         {0.1f, 2.0f},
         {"StepL", "StepR", "StepL", "StepR"}},
        {"landing exactly on a point fires it once", {0.25f, 0.25f}, {"StepL"}},
        {"standing still fires nothing", {0.f, 0.f, 0.2f}, {}},
    };
    for (const Case& c : cases) {
        engine::Animator* animator = Walker();
        for (const float seconds : c.frames)
            animator->Advance(seconds);
        EXPECT_EQ(recorder->events, c.expected) << c.name;
    }
}

TEST_F(AnimationEvents, AClipThatDoesNotLoopFiresItsEventsOnceFromItsStart) {
    auto* object = engine::GameObject::Create("Monster");
    auto* recorder = object->AddComponent<EventLog>();
    auto* animator = Animate(
        Controller({}, {State("Attack", 0.5f, false,
                              {AtFraction("Begin", 0.f), AtFraction("Hit", 0.6f), AtFraction("End", 1.f)})}),
        object);
    animator->Advance(0.f);
    EXPECT_EQ(recorder->events, Events{"Begin"});
    animator->Advance(0.4f);
    animator->Advance(5.f);
    EXPECT_EQ(recorder->events, (Events{"Begin", "Hit", "End"}));
    // Played again from the middle: what lies before is skipped, the point it starts on is not.
    recorder->events.clear();
    animator->Play("Attack", 0.6f);
    animator->Advance(0.1f);
    EXPECT_EQ(recorder->events, Events{"Hit"});
}

TEST_F(AnimationEvents, ReachEveryReceiverOnTheObjectOnlyAndStopWhenTheAnimatorIsSwitchedOff) {
    auto* object = engine::GameObject::Create("Model");
    auto* first = object->AddComponent<EventLog>();
    auto* second = object->AddComponent<EventLog>();
    auto* child = engine::GameObject::Create("Hand", &object->transform())->AddComponent<EventLog>();
    auto* animator = Animate(
        Controller({}, {State("Swing", 1.f, true, {AtFraction("Action", 0.2f), AtFraction("Done", 0.3f)})}),
        object);
    // The first receiver hides the model at its attack event, as a scare does with its monster.
    first->onEvent = [object](const std::string& name) {
        if (name == "Action") object->SetActive(false);
    };
    animator->Advance(0.5f);
    EXPECT_EQ(first->events, Events{"Action"});
    EXPECT_EQ(second->events, Events{"Action"});
    EXPECT_TRUE(child->events.empty());
}

TEST_F(AnimationEvents, EventsOfBothStatesFireDuringACrossFade) {
    auto* object = engine::GameObject::Create("Model");
    auto* recorder = object->AddComponent<EventLog>();
    auto* animator = Animate(
        Controller({Param("Go", AnimatorParameterType::Trigger)},
                   {State("Run", 1.f, true, {AtFraction("Step", 0.5f)}),
                    State("Jump", 1.f, false, {AtFraction("Lift", 0.1f)})},
                   {anim_test::Transition("Run", "Jump", {{"Go", AnimatorConditionMode::If, 0}}, 0.5f)}),
        object);
    animator->Advance(0.3f);
    animator->SetTrigger("Go");
    animator->Advance(0.f);
    animator->Advance(0.3f);
    EXPECT_EQ(recorder->events, (Events{"Step", "Lift"})) << "the fading state's first";
}

}  // namespace
