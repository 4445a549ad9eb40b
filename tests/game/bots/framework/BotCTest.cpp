/*
 * Drives a probe bot through engine frames and checks its frame order, voice, agent wrapper,
 * attack range and turning. The bot and its two states append strings to one log held by the bot,
 * which the frame test clears just before the frames it wants to read. Each test builds the nav
 * mesh before it adds a bot. The fixture sets the probe's options while the object is still
 * inactive, then activates it and runs one frame, so start-up is over when the test goes on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/bots/framework/BotC.h"
#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/player/PlayerP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "tests/game/bots/framework/BotWorld.h"

namespace {

using engine::Vector3;

// Declared early because the states name it as their template argument; their bodies use its
// members, so they are defined after the class.
class ProbeBot;

// Waits; hands over to ProbeGo from its logic once the bot is told to.
class ProbeWait : public BaseState<ProbeBot> {
  public:
    void HandleLogic() override;
    void FrameUpdate() override;
    void PhysicsUpdate() override;
};
// Overrides nothing but FrameUpdate, so after the hand-over this state adds no logic or physics
// entries to the log.
class ProbeGo : public BaseState<ProbeBot> {
  public:
    void FrameUpdate() override;
};

// A bot that notes what the frame tells it, and whether it switches its agent on when it starts.
class ProbeBot : public BotC<ProbeBot> {
  public:
    bool activateOnStart = true;
    bool goNext = false;
    std::vector<std::string> log;

    // The machine is created first because ChangeState goes through its pointer. Passing false to
    // Active leaves the agent off, which the test of ignored moves relies on.
    void InitStateMachine() override {
        CreateStateMachine();
        AgentController->Active(activateOnStart);
        stateMachine->ChangeState<ProbeWait>();
    }
    void Calculating() override { log.push_back("calculating"); }
};

void ProbeWait::HandleLogic() {
    Owner().log.push_back("wait.logic");
    if (Owner().goNext) stateMachine->ChangeState<ProbeGo>();
}
void ProbeWait::FrameUpdate() {
    Owner().log.push_back("wait.frame");
}
void ProbeWait::PhysicsUpdate() {
    Owner().log.push_back("wait.physics");
}
void ProbeGo::FrameUpdate() {
    Owner().log.push_back("go.frame");
}

using Log = std::vector<std::string>;

class BotCTest : public BotWorld {
  protected:
    ProbeBot& AddBot(const Vector3& at, bool activate = true) {
        body = AddBotBody("Probe", at, {6.f, 3.f, 6.f});
        bot = body.object->AddComponent<ProbeBot>();
        // Set before SetActive(true), because InitStateMachine reads the flag during start-up and
        // a later change would come too late.
        bot->activateOnStart = activate;
        bot->voiceSound = ShortClip();
        body.object->SetActive(true);
        engine.RunFrames(1);
        return *bot;
    }

    // Sounds started over `frames` frames.
    int PlaysOver(int frames) {
        int plays = 0;
        int before = Sounding();
        for (int frame = 0; frame < frames; ++frame) {
            engine.Tick();
            const int now = Sounding();
            // Only rises count: from 1 busy player, the counts 2, 1, 2 give two plays. The fall
            // still updates `before`, or the second rise would be missed.
            if (now > before) plays += now - before;
            before = now;
        }
        return plays;
    }

    BotBody body;
    ProbeBot* bot = nullptr;
};

TEST_F(BotCTest, AFrameRunsLogicThenTheNewStatesFrameThenCalculatingAndPhysicsStepsReachTheState) {
    AddPlayer();
    BuildNavMesh();
    ProbeBot& probe = AddBot({5.f, 0.f, 5.f});
    // The probe has to find the wrapper on its own object and the model on the child that
    // AddBotBody made.
    EXPECT_EQ(body.controller, probe.AgentController.Get());
    EXPECT_EQ(body.animator->gameObject().GetComponent<CharacterModelP>(), probe.Model.Get());

    probe.log.clear();
    engine.RunFrames(5);
    EXPECT_NE(std::find(probe.log.begin(), probe.log.end(), "wait.physics"), probe.log.end())
        << "physics steps reach the current state";

    probe.log.clear();
    probe.goNext = true;
    engine.Tick();
    // Physics steps are checked above; here their number and place within a single tick must not
    // affect the exact comparison, so their entries are dropped.
    std::erase(probe.log, "wait.physics");
    // The logic handed over: the new state gets this frame's FrameUpdate.
    EXPECT_EQ(probe.log, (Log{"wait.logic", "go.frame", "calculating"}));
}

TEST_F(BotCTest, TheVoicePlaysOnEntryAgainNextFrameThenEveryTenToFifteenSecondsUntilThePlayerLeaves) {
    PlayerP& player = AddPlayer();
    BuildNavMesh();
    ProbeBot& probe = AddBot({5.f, 0.f, 5.f});
    engine.RunFrames(30);

    body.zone->OnPlayerEnter(player);
    EXPECT_EQ(probe.ChasePlayer.Get(), &player);
    EXPECT_FLOAT_EQ(probe.lastTimePlayerEnter, engine::Time::GameTime());
    EXPECT_EQ(Sounding(), 1) << "the voice on entering";
    // The 0.05 s clip from the entry is still sounding, so the busy count has to go from 1 to 2
    // within this frame.
    EXPECT_EQ(PlaysOver(1), 1) << "the voice gate starts open, so the next frame calls again";

    // Later calls come 10 to 15 s apart: in 60 s of staying, between 4 and 6 of them.
    std::vector<float> times;
    // Stepping one frame at a time gives each call its own time stamp; 3600 frames at 60 a second
    // make the minute.
    for (int frame = 0; frame < 60 * 60; ++frame)
        if (PlaysOver(1) > 0) times.push_back(engine::Time::GameTime());
    // Gaps of 15 s throughout put calls at 15, 30, 45 and 60 s, which is four; gaps of 10 s give
    // six.
    ASSERT_GE(times.size(), 4u);
    ASSERT_LE(times.size(), 6u);
    for (size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 10.f);
        // The extra 1/30 s is two frames of slack, since a call is noticed only at a frame's end.
        EXPECT_LE(times[i] - times[i - 1], 15.f + 1.f / 30.f);
    }

    body.zone->OnPlayerExit(player);
    EXPECT_FALSE(probe.ChasePlayer) << "leaving clears the chase player at once";
    // Half a minute is twice the longest gap. A clip still playing at the exit is part of the
    // starting count and adds nothing.
    EXPECT_EQ(PlaysOver(60 * 30), 0) << "no voice once the player is out";
}

TEST_F(BotCTest, AMutedBotStaysSilent) {
    PlayerP& player = AddPlayer();
    BuildNavMesh();
    ProbeBot& probe = AddBot({5.f, 0.f, 5.f});
    probe.mute = true;
    body.zone->OnPlayerEnter(player);
    // 20 s covers both the call due in the frame after entry and the longest gap of 15 s.
    EXPECT_EQ(PlaysOver(60 * 20), 0);
}

TEST_F(BotCTest, MovesAskedOfAnAgentThatIsOffAreIgnoredUntilItIsActivated) {
    BuildNavMesh();
    ProbeBot& probe = AddBot({0.f, 0.f, 0.f}, false);
    const Vector3 start = probe.transform().Position();
    NavmeshAgentCController& controller = *probe.AgentController;
    EXPECT_FALSE(body.agent->IsEnabled()) << "the wrapper switches its agent off when it is created";

    const Vector3 goal{6.f, 0.f, 0.f};
    // All three ways of moving are tried while the agent is off, and two seconds of frames must
    // leave the position exactly equal.
    controller.SetDestination(goal);
    controller.SetPosition(Vector3{3.f, 0.f, 3.f});
    controller.RandomMove();
    engine.RunFrames(120);
    EXPECT_EQ(probe.transform().Position(), start) << "the bot stays still";

    controller.Active(true);
    EXPECT_TRUE(controller.isActivated);
    // The goal is asked for again because the earlier request counts as ignored, not as held back
    // until activation.
    controller.SetDestination(goal);
    engine.RunFrames(10);
    EXPECT_TRUE(controller.IsMoving());
    EXPECT_GT(controller.SpeedPercent(), 0.f);
    // The agents move after the frame's updates: the model's blend follows a frame behind.
    EXPECT_GT(body.animator->TargetMoveSpeed(), 0.f);
    EXPECT_LE(body.animator->TargetMoveSpeed(), 1.f);
    ASSERT_TRUE(RunUntil([&] { return controller.IsReachTarget(); }, 600));

    controller.SetPosition(Vector3{-4.f, 0.f, 2.f});
    EXPECT_NEAR(glm::distance(body.agent->NextPosition(), Vector3(-4.f, 0.f, 2.f)), 0.f, 0.15f)
        << "on the mesh";
    EXPECT_FLOAT_EQ(glm::length(body.agent->Velocity()), 0.f) << "a warp leaves no velocity";
    EXPECT_FLOAT_EQ(controller.InteractionRange(), body.agent->stoppingDistance + 3.f);

    controller.Active(false);
    EXPECT_FALSE(body.agent->IsEnabled());
}

TEST_F(BotCTest, RandomMovesStayOnTheMeshWithinTheWalkRadius) {
    BuildNavMesh();
    ProbeBot& probe = AddBot({0.f, 0.f, 0.f});
    NavmeshAgentCController& controller = *probe.AgentController;
    controller.walkRadius = 4.f;
    // No frame runs between the moves, so the bot stays put and all 20 destinations are measured
    // from the same spot, with a bound of 2 * 4 = 8 m.
    for (int move = 0; move < 20; ++move) {
        controller.RandomMove();
        const Vector3 destination = body.agent->Destination();
        // Projected within the radius of a point within the radius.
        EXPECT_LE(glm::distance(destination, probe.transform().Position()), 2.f * controller.walkRadius);
        EXPECT_NEAR(destination.y, 0.f, 0.2f) << "on the floor";
    }
}

TEST_F(BotCTest, TheAttackRangeIsAStrictStraightLineDistance) {
    BuildNavMesh();
    ProbeBot& probe = AddBot({0.f, 0.f, 0.f}, false);
    probe.AttackRange = 1.5f;
    const Vector3 at = probe.transform().Position();
    struct Case {
        Vector3 position;
        bool inRange;
    };
    // The positions are offsets from the bot. 1.49 m is in and exactly 1.5 m is out, and height
    // counts like any other axis. The last case is sqrt(1.44 + 0.81) = 1.5, so it is out although
    // neither axis reaches the range alone.
    for (const Case& c :
         {Case{{0.f, 0.f, 1.49f}, true}, Case{{0.f, 0.f, 1.5f}, false}, Case{{0.f, 1.5f, 0.f}, false},
          Case{{0.f, 1.4f, 0.f}, true}, Case{{1.2f, 0.9f, 0.f}, false}})
        EXPECT_EQ(probe.IsInAttackRange(at + c.position), c.inRange)
            << c.position.x << "," << c.position.y << "," << c.position.z;
}

TEST_F(BotCTest, RotatingClosesOnTheTargetEveryFrameWithoutOvershooting) {
    BuildNavMesh();
    ProbeBot& probe = AddBot({0.f, 0.f, 0.f}, false);
    const engine::Quaternion target = engine::EulerToRotation({0.f, 120.f, 0.f});
    float left = engine::AngleBetween(probe.transform().Forward(), target * engine::Vectors::Forward);
    for (int frame = 0; frame < 60; ++frame) {
        // No frame runs between the calls, so Rotate alone turns the bot.
        probe.Rotate(target);
        const float now =
            engine::AngleBetween(probe.transform().Forward(), target * engine::Vectors::Forward);
        // The small slack allows for rounding once the bot is nearly there; a step that widened
        // the angle would fail.
        EXPECT_LT(now, left + 1e-3f) << "frame " << frame;
        left = now;
    }
    EXPECT_LT(left, 2.f) << "a second closes all but a small remainder";
}

TEST_F(BotCTest, StoppingAimsTheAgentAtWhereTheBotStands) {
    BuildNavMesh();
    ProbeBot& probe = AddBot({0.f, 0.f, 0.f});
    probe.AgentController->SetDestination({8.f, 0.f, 0.f});
    // The bot is sent off first, so a destination left at the old goal would fail the check below.
    engine.RunFrames(30);
    probe.StopMove();
    EXPECT_LT(glm::distance(body.agent->Destination(), probe.transform().Position()), 0.1f);
}

}  // namespace
