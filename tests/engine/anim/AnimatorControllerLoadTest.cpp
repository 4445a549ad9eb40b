/*
 * Loads animator graphs and a prefab from the test data folder and plays them through a real
 * Animator, so that data and runtime are checked together. The graph tests load a controller, put
 * an event log on a model object, then alternate between setting parameters and advancing time,
 * comparing state names and raised events along the way. The prefab test instantiates a copy and
 * checks its references and settings before running whole engine frames. The fixture's captured
 * log is the second witness: it must stay empty for good data and hold exactly the expected errors
 * for the broken graph.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/CharacterRig.h"
#include "engine/anim/FootGrounding.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/app/ModuleTypes.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "tests/engine/anim/AnimTestSupport.h"

using Events = std::vector<std::string>;

namespace {

class AnimatorContent : public anim_test::AnimFixture {
  protected:
    // gtest builds a new fixture for each test, so both calls run before each test body. Relative
    // asset names such as "Anim/Player" need the root to be set first.
    AnimatorContent() {
        engine::RegisterModuleTypes();
        engine::Resources::SetRoot(ROOMRUN_TEST_DATA_DIR "/anim");
    }
};

TEST_F(AnimatorContent, ThePlayersGraphLoadsAndPlaysItsStatesAndEvents) {
    auto controller = engine::Resources::LoadAsset<engine::AnimatorController>("Anim/Player");
    ASSERT_TRUE(controller);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_TRUE(engine::TypeRegistry::Verify());

    auto* model = engine::GameObject::Create("Model");
    auto* events = model->AddComponent<anim_test::EventLog>();
    engine::Animator* animator = Animate(controller, model);
    const auto playing = [&] { return std::string(animator->GetCurrentStateInfo().name); };
    // Advances in small steps so that fades, exit times and events are met one after another. The
    // float sum may round to one step more or less (0.3 s is about 15 steps), so expectations need
    // some slack around their times.
    const auto settle = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.02f)
            animator->Advance(0.02f);
    };
    EXPECT_EQ(playing(), "Locomotion");

    // SwitchState(Falling), then a hard landing that returns to locomotion by itself.
    animator->SetInteger("State", 1);
    // No Advance runs between setting the integer and the trigger, so the graph sees both at once.
    animator->SetTrigger("ChangeState");
    settle(0.3f);
    EXPECT_EQ(playing(), "Falling");
    animator->SetInteger("State", 0);
    animator->SetInteger("LandingType", 1);
    animator->SetTrigger("Landing");
    settle(0.2f);
    EXPECT_EQ(playing(), "HardLanding");
    settle(0.8f);
    EXPECT_EQ(playing(), "Locomotion");

    // An Open action raises its "Action" event once and then goes back to locomotion.
    animator->SetInteger("ActionType", 2);
    animator->SetTrigger("Action");
    settle(0.3f);
    EXPECT_EQ(playing(), "Open");
    // The log is not cleared during the test, so the later comparisons cover the whole history: a
    // second "Action" would break them too.
    EXPECT_TRUE(events->events.empty());
    settle(0.6f);
    EXPECT_EQ(events->events, Events{"Action"});
    settle(0.5f);
    EXPECT_EQ(playing(), "Locomotion");

    // A ledge climb raises "climb" and waits there until the game switches back.
    animator->SetTrigger("Climb");
    settle(2.f);
    EXPECT_EQ(playing(), "Climb");
    EXPECT_EQ(events->events, (Events{"Action", "climb"}));
    animator->SetInteger("State", 0);
    animator->SetTrigger("ChangeState");
    settle(0.3f);
    EXPECT_EQ(playing(), "Locomotion");
}

TEST_F(AnimatorContent, EveryFaultOfAGraphIsReportedWithItsPlaceAndTheRestPlays) {
    auto controller = engine::Resources::LoadAsset<engine::AnimatorController>("Anim/Broken");
    ASSERT_TRUE(controller);
    // Normalised and with forward slashes, so the prefix compares the same however the root was
    // spelled.
    const std::string file =
        (engine::Resources::Root() / "Anim/Broken.json").lexically_normal().generic_string();
    // Indexes count from zero, so /parameters/2 is the third parameter. Entries that end at the
    // colon leave the wording of the message open.
    const char* places[] = {
        "/parameters/2/name: a second parameter \"Go\"",
        "/layers/0/states/0/length:",
        "/layers/0/states/1/speedParameter:",
        "/layers/0/states/1/events/0: event \"Step\": give either",
        "/layers/0/states/1/events/1: event \"Late\" lies beyond",
        "/layers/0/defaultState: no state \"Nowhere\"",
        "/layers/0/transitions/0/to: no state \"Sprint\"",
        "/layers/0/transitions/1/conditions/0/parameter: no parameter \"Goo\"",
        "/layers/0/transitions/2/conditions/0/mode:",
        "/layers/0/transitions/3: an any-state transition needs conditions",
    };
    for (const char* place : places)
        EXPECT_TRUE(log.HasError(file + ": " + place)) << place;
    // The loop proves that the expected errors are there; the count proves that nothing else was
    // reported.
    EXPECT_EQ(log.Errors().size(), std::size(places));

    auto* model = engine::GameObject::Create("Model");
    auto* events = model->AddComponent<anim_test::EventLog>();
    engine::Animator* animator = Animate(controller, model);
    // The graph names "Nowhere" as its default, yet the animator still starts in a state that
    // exists.
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
    animator->SetTrigger("Go");
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Run"));
    animator->Advance(0.6f);
    EXPECT_EQ(events->events, Events{"Fine"});
}

TEST_F(AnimatorContent, APrefabCarriesTheAnimatorRigAndIkWithTheirReferences) {
    engine::GameObject* prefab = engine::Resources::LoadPrefab("Prefabs/Dummy");
    ASSERT_TRUE(prefab);
    engine::GameObject* dummy = engine::Instantiate(*prefab);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    auto* animator = dummy->GetComponent<engine::Animator>();
    auto* rig = dummy->GetComponent<engine::CharacterRig>();
    auto* ik = dummy->GetComponent<engine::FullBodyIK>();
    auto* grounding = dummy->GetComponent<engine::FootGrounding>();
    ASSERT_TRUE(animator && rig && ik && grounding);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Locomotion"));
    // Compared with children of the instance, so a reference still pointing into the prefab would
    // fail.
    EXPECT_EQ(rig->Bone(engine::RigBone::LeftUpperLeg), dummy->transform().Find("Hips/LegL"));
    EXPECT_EQ(rig->Bone(engine::RigBone::Head), nullptr);
    EXPECT_EQ(rig->KindOf("ClimbLadder"), engine::PoseKind::Climb);
    EXPECT_EQ(rig->KindOf("Dead"), engine::PoseKind::Dead) << "a state named like a pose needs no entry";
    EXPECT_FLOAT_EQ(rig->style.strideAngle, 40.f);
    EXPECT_EQ(ik->rightHandEffector.target.Get(), dummy->transform().Find("Grip"));
    EXPECT_FLOAT_EQ(grounding->maxStep, 0.3f);
    EXPECT_EQ(grounding->layerMask, 1);

    // Every state of the player's graph has a pose, so the rig has nothing to warn about.
    animator->SetFloat("MoveSpeed", 1.f);
    engine.RunFrames(3);
    // Looks at all log lines, not only errors, so a warning fails the test as well.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

}  // namespace
