/*
 * Checks a bot's animator component on a real monster prefab, in two parts: the gait parameter and
 * the timed action lock. Both tests read results from the component and from its engine animator's
 * parameters, and frames have to be run by hand for game time to pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/bots/anim/CharacterAnimatorBotP.h"
#include "tests/game/player/support/PlayerWorld.h"

namespace {

class CharacterAnimatorBotTest : public ::testing::Test, public PlayerWorld {
  protected:
    static constexpr float Frame = 1.f / 60.f;

    CharacterAnimatorBotTest() {
        UseGameContent();
        model = engine::Instantiate(*engine::Resources::LoadPrefab("Prefabs/Bots/RayFireMonster"));
        bot = model->GetComponent<CharacterAnimatorBotP>();
        engine.RunFrames(2);
    }
    float MoveSpeed() const { return bot->animator->GetFloat("MoveSpeed"); }

    engine::GameObject* model = nullptr;
    CharacterAnimatorBotP* bot = nullptr;
};

TEST_F(CharacterAnimatorBotTest, SetSpeedOnlyKeepsTheTargetAndIdleStopsTheGaitAtOnce) {
    ASSERT_NE(bot, nullptr);
    bot->SetSpeed(1.f);
    engine.RunFrames(30);
    EXPECT_EQ(bot->TargetMoveSpeed(), 1.f);
    EXPECT_EQ(MoveSpeed(), 0.f) << "no per-frame easing towards the target";

    // Written past the component on purpose: 0.8 is neither the target of 1 nor the resting 0, so
    // easing or a reset would both show.
    bot->animator->SetFloat("MoveSpeed", 0.8f);
    engine.RunFrames(3);
    EXPECT_EQ(MoveSpeed(), 0.8f) << "what the bot's state set stays";
    // No frame runs between this call and the check, so Idle itself has to write the zero.
    bot->Idle();
    EXPECT_EQ(MoveSpeed(), 0.f);
}

// The lock lasts the time asked for; a request during it is dropped; the locomotion state is sent again
// and the finish runs when it ends; the blow comes at the attack clip's event.
TEST_F(CharacterAnimatorBotTest, ActionBotLocksForTheTimeItIsGiven) {
    for (const float duration : {0.6f, 2.f}) {
        SCOPED_TRACE(duration);
        std::vector<const char*> heard;
        const float start = engine::Time::GameTime();
        // Negative means not finished yet, as game time does not go below zero.
        float finishedAt = -1.f;
        bot->ActionBot(
            duration, ActionType::Attack, [&] { heard.push_back("blow"); },
            [&] { finishedAt = engine::Time::GameTime(); });
        // Sent in the same frame with a different type, so an overwrite would show in ActionType
        // as well as in the heard list.
        bot->ActionBot(duration, ActionType::Click, [&] { heard.push_back("dropped"); });
        EXPECT_TRUE(bot->IsDoingAction);
        EXPECT_EQ(bot->animator->GetInteger("ActionType"), static_cast<int>(ActionType::Attack));

        ASSERT_TRUE(RunUntil([&] { return finishedAt >= 0.f; }, 200));
        // The finish comes on a frame, so it may be up to one frame off; the extra 1e-4 absorbs
        // float rounding.
        EXPECT_NEAR(finishedAt - start, duration, Frame + 1e-4f);
        EXPECT_FALSE(bot->IsDoingAction);
        EXPECT_EQ(heard, std::vector<const char*>{"blow"});
        EXPECT_EQ(bot->CurrentState, AnimationState::Locomotion);
        engine.RunFrames(60);
    }
}

}  // namespace
