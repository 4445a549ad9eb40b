#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "tests/engine/anim/AnimTestSupport.h"

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;

namespace {

using anim_test::Controller;
using anim_test::Param;
using anim_test::State;

class AnimatorApi : public anim_test::AnimFixture {
  protected:
    engine::Animator* TwoStates() {
        auto controller = Controller(
            {Param("Speed", AnimatorParameterType::Float), Param("State", AnimatorParameterType::Int)},
            {State("Idle"), State("Run", 0.5f)});
        controller->parameters[1].defaultInt = 3;
        return Animate(controller);
    }
    int WarningsAbout(const std::string& fragment) const {
        return static_cast<int>(
            std::count_if(log.Lines().begin(), log.Lines().end(),
                          [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
    }
};

TEST_F(AnimatorApi, PlayAndCrossFadeGoToStatesByName) {
    engine::Animator* animator = TwoStates();
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle")) << "starts in the first state";

    animator->Play("Run", 0.5f);
    engine::AnimatorStateInfo info = animator->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("Run"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_EQ(info.shortNameHash, engine::Animator::StringToHash("Run"));
    animator->Advance(0.125f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.75f);

    animator->CrossFade("Idle", 0.2f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_TRUE(animator->GetNextStateInfo().IsName("Idle"));
    animator->Advance(0.2f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));

    animator->CrossFade("Run", 0.f);
    EXPECT_FALSE(animator->IsInTransition()) << "a fade of no time switches at once";
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Run"));
}

TEST_F(AnimatorApi, UnknownNamesAndWrongTypesWarnOnceEachAndChangeNothing) {
    engine::Animator* animator = TwoStates();
    for (int i = 0; i < 3; ++i) {
        animator->SetFloat("Sped", 1.f);
        EXPECT_EQ(animator->GetFloat("Sped"), 0.f);
        animator->SetInteger("Speed", 2);
        animator->Play("Runn");
        animator->SetTrigger(engine::Animator::StringToHash("Nothing"));
    }
    EXPECT_EQ(WarningsAbout("\"Sped\""), 1);
    EXPECT_EQ(WarningsAbout("\"Speed\""), 1);
    EXPECT_EQ(WarningsAbout("Runn"), 1);
    EXPECT_EQ(WarningsAbout("has no parameter \"#"), 1);
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_NE(log.Lines()[0].find("'Model'"), std::string::npos) << "names the object: " << log.Lines()[0];
    EXPECT_EQ(animator->GetFloat("Speed"), 0.f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));

    // Hashed ids reach the same parameters as names.
    animator->SetFloat(engine::Animator::StringToHash("Speed"), 0.7f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.7f);
}

TEST_F(AnimatorApi, EnablingStartsAfreshFromTheDefaults) {
    engine::Animator* animator = TwoStates();
    animator->SetInteger("State", 1);
    animator->Play("Run");
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
    EXPECT_EQ(animator->GetInteger("State"), 3);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
}

TEST_F(AnimatorApi, RunsEachFrameOnItsClock) {
    struct Case {
        const char* name;
        engine::AnimatorUpdateMode mode;
        float timeScale;
        float speed;
        float expected;  // normalised time after 30 frames of 1/60 s in a 1 s loop
    };
    const Case cases[] = {
        {"game time", engine::AnimatorUpdateMode::Normal, 1.f, 1.f, 0.5f},
        {"game time at half speed", engine::AnimatorUpdateMode::Normal, 1.f, 0.5f, 0.25f},
        {"game time while paused", engine::AnimatorUpdateMode::Normal, 0.f, 1.f, 0.f},
        {"slowed game", engine::AnimatorUpdateMode::Normal, 0.5f, 1.f, 0.25f},
        {"real time while paused", engine::AnimatorUpdateMode::UnscaledTime, 0.f, 1.f, 0.5f},
        {"held still", engine::AnimatorUpdateMode::UnscaledTime, 1.f, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        engine::Animator* animator = Animate(Controller({}, {State("Idle")}));
        animator->updateMode = c.mode;
        animator->speed = c.speed;
        engine::Time::SetTimeScale(c.timeScale);
        engine.RunFrames(30);
        EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, c.expected, 1e-4f) << c.name;
        engine::GameObject::Destroy(&animator->gameObject());
    }
}

TEST_F(AnimatorApi, AnimatorWithoutControllerStaysQuietButForOneWarning) {
    auto* animator = engine::GameObject::Create("Empty")->AddComponent<engine::Animator>();
    animator->SetFloat("MoveSpeed", 1.f);
    animator->SetTrigger("Jump");
    animator->Advance(1.f);
    engine.RunFrames(2);
    EXPECT_EQ(animator->GetCurrentStateInfo().index, -1);
    EXPECT_EQ(animator->LayerCount(), 0);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
