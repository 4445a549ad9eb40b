#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/bots/goo/BrainBallBot.h"
#include "game/player/PlayerP.h"
#include "tests/game/bots/eye/BotPrefabWorld.h"

using engine::Vector3;

namespace {

// Two metres ahead of the player, at chest height, where walking on touches it.
const Vector3 BallAt{0.f, 1.f, 2.f};

class BrainBallTest : public BotPrefabWorld {
  protected:
    BrainBallBot& AddBall() {
        BrainBallBot& ball = AddBot<BrainBallBot>("Prefabs/Bots/BrainBall", BallAt);
        alarm = PlayerP::OnTrigger.Add([this] {
            if (alarms++ == 0) touched = engine::Time::RealTime();
        });
        return ball;
    }
    // Walks the player into the ball along +z until it pops.
    void Touch(BrainBallBot& ball) {
        stick = engine::Vector2{0.f, 1.f};
        RunUntil([&] { return alarms > 0; }, 120);
        stick.reset();
        (void)ball;
    }

    int alarms = 0;
    // Real time of the first alarm.
    float touched = 0.f;
    engine::Subscription alarm;
};

TEST_F(BrainBallTest, ATouchPushesThePlayerBackRaisesTheAlarmOnceAndPopsTheBall) {
    BrainBallBot& ball = AddBall();
    Touch(ball);
    // Backwards from where the player faces, by the authored strength over one step.
    EXPECT_LT(player->EnvForce().z, 0.f);
    EXPECT_NEAR(glm::length(player->EnvForce()), ball.constForce * engine::Time::FixedDeltaTime(),
                ball.constForce * engine::Time::FixedDeltaTime() * 0.2f);
    engine.RunFrames(2);
    const auto pops = InUse("Prefabs/Bots/BrainPop");
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_LT(glm::distance(pops[0]->transform().Position(), BallAt), 0.3f);
    EXPECT_TRUE(ball.gameObject().ActiveSelf());

    RunUntil([&] { return !ball.gameObject().ActiveSelf(); }, 60);
    EXPECT_NEAR(engine::Time::RealTime() - touched, BrainBallBot::VanishDelay, 3.f / 60.f);
    engine.RunFrames(60);
    EXPECT_EQ(alarms, 1);

    player->Revive();
    EXPECT_TRUE(ball.gameObject().ActiveSelf());
}

// A revival inside the vanishing delay keeps the ball: the late vanishing belongs to the life before.
TEST_F(BrainBallTest, ARevivalRightAfterTheTouchKeepsTheBall) {
    BrainBallBot& ball = AddBall();
    Touch(ball);
    player->Revive();
    engine.RunFrames(60);
    EXPECT_TRUE(ball.gameObject().ActiveSelf());
}

}  // namespace
