#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LogCapture.h"

using engine::Engine;
using engine::GameObject;
using engine::Time;

namespace {

class Runner : public engine::Component {
  public:
    EventRecorder events;
    bool flag = false;

    engine::Routine WaitGame(float seconds) {
        co_await engine::WaitForSeconds{seconds};
        events.Record("game@" + std::to_string(Time::FrameCount()));
    }
    engine::Routine WaitReal(float seconds) {
        co_await engine::WaitForSecondsRealtime{seconds};
        events.Record("real@" + std::to_string(Time::FrameCount()));
    }
    engine::Routine WaitFlag() {
        co_await engine::WaitUntil{[this] { return flag; }};
        events.Record("flag");
    }
    engine::Routine Child() {
        events.Record("child begins");
        co_await engine::NextFrame{};
        events.Record("child ends");
    }
    engine::Routine Parent() {
        events.Record("parent begins");
        co_await Child();
        events.Record("parent ends");
    }
    engine::Routine Ticker() {
        while (true) {
            co_await engine::NextFrame{};
            events.Record("tick");
        }
    }
    engine::Routine AwaitOperation(engine::AsyncOperation operation) {
        co_await operation;
        events.Record("operation done");
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    Engine engine;
    GameObject* object = GameObject::Create("Runner");
    Runner* runner = object->AddComponent<Runner>();
};

TEST_F(RoutineTest, GameTimeWaitsStandStillWhileTheTimeScaleIsZero) {
    runner->StartRoutine(runner->WaitGame(1.f));
    runner->StartRoutine(runner->WaitReal(1.f));
    Time::SetTimeScale(0.f);
    engine.RunFrames(120);
    EXPECT_EQ(runner->events.Events(), (std::vector<std::string>{"real@59"}));
    Time::SetTimeScale(1.f);
    engine.RunFrames(60);
    EXPECT_EQ(runner->events.Events(), (std::vector<std::string>{"real@59", "game@179"}));
}

TEST_F(RoutineTest, ConditionWaitResumesInTheFrameItBecomesTrue) {
    runner->StartRoutine(runner->WaitFlag());
    engine.RunFrames(5);
    EXPECT_TRUE(runner->events.Events().empty());
    runner->flag = true;
    engine.Tick();
    EXPECT_EQ(runner->events.Events(), (std::vector<std::string>{"flag"}));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndTheParentWaitsForIt) {
    runner->StartRoutine(runner->Parent());
    EXPECT_EQ(runner->events.Events(), (std::vector<std::string>{"parent begins", "child begins"}));
    engine.Tick();
    EXPECT_EQ(runner->events.Events(),
              (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent ends"}));
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutines) {
    engine::RoutineHandle ticker = runner->StartRoutine(runner->Ticker());
    engine.RunFrames(2);
    object->SetActive(false);
    engine.RunFrames(3);
    object->SetActive(true);
    engine.RunFrames(3);
    EXPECT_EQ(runner->events.Events().size(), 2u);
    EXPECT_FALSE(ticker.IsRunning());
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesAndStopRoutineStopsOne) {
    engine::RoutineHandle first = runner->StartRoutine(runner->Ticker());
    engine::RoutineHandle second = runner->StartRoutine(runner->Ticker());
    runner->StopRoutine(first);
    engine.RunFrames(2);
    EXPECT_EQ(runner->events.Events().size(), 2u);
    EXPECT_TRUE(second.IsRunning());
    GameObject::Destroy(object);
    engine.RunFrames(2);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AsyncOperationResumesTheWaiterAfterCompletion) {
    engine::AsyncOperation operation;
    runner->StartRoutine(runner->AwaitOperation(operation));
    engine.Post([operation] { operation.Complete(); });
    engine.Tick();
    EXPECT_TRUE(runner->events.Events().empty());
    engine.Tick();
    EXPECT_EQ(runner->events.Events(), (std::vector<std::string>{"operation done"}));
}

TEST_F(RoutineTest, RoutineOnAnInactiveObjectIsRefused) {
    LogCapture log;
    object->SetActive(false);
    EXPECT_FALSE(runner->StartRoutine(runner->Ticker()).IsRunning());
    EXPECT_TRUE(log.HasError("inactive"));
}

TEST(Clock, FixedStepsRunFiftyTimesPerGameSecondAndNotAtTimeScaleZero) {
    Engine engine;
    struct Stepper : engine::Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* stepper = GameObject::Create("Stepper")->AddComponent<Stepper>();
    engine.RunFrames(60);
    EXPECT_EQ(stepper->steps, 50);
    EXPECT_NEAR(Time::GameTime(), 1.f, 1e-5f);
    Time::SetTimeScale(0.f);
    engine.RunFrames(60);
    EXPECT_EQ(stepper->steps, 50);
    EXPECT_NEAR(Time::RealTime(), 2.f, 1e-5f);
    EXPECT_EQ(Time::FrameCount(), 120);
}

}  // namespace
