/*
 * Tests the state machine on its own, with a plain struct as owner and no engine running. Two
 * logging states write their letter and the event to the owner's log, and the tests compare it
 * with the exact order expected or count its entries. Where a test needs earlier state changes as
 * set-up, it clears the log after them, so the expected list holds just the step under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/bots/framework/BaseState.h"
#include "game/bots/framework/StateMachine.h"

namespace {

// The owner of a machine: a log of what its states were told, in order.
struct LogOwner {
    std::vector<std::string> log;
};

// The letter makes each instantiation a type of its own, which matters because the machine is
// asked for states by type.
template <char Letter>
class LoggedState : public BaseState<LogOwner> {
  public:
    void OnCreated() override { Note("created"); }
    void Enter() override { Note("enter"); }
    void Exit() override { Note("exit"); }
    void HandleLogic() override { Note("logic"); }
    void FrameUpdate() override { Note("frame"); }

  private:
    // Joins the letter and the event with a dot, so 'A' and "enter" give "A.enter".
    void Note(const char* what) { Owner().log.push_back(std::string(1, Letter) + "." + what); }
};
using StateA = LoggedState<'A'>;
using StateB = LoggedState<'B'>;

using Log = std::vector<std::string>;

TEST(StateMachine, StatesAreMadeOnceAndTheFirstChangeLeavesAnIdleState) {
    LogOwner owner;
    StateMachine<LogOwner> machine(owner, 10);
    EXPECT_TRUE(owner.log.empty()) << "the machine starts in a state that does nothing";

    machine.ChangeState<StateA>();
    machine.ChangeState<StateB>();
    machine.ChangeState<StateA>();

    // B is created inside the change, after A has exited. The third change logs no second
    // "A.created", because the instance is reused.
    EXPECT_EQ(owner.log,
              (Log{"A.created", "A.enter", "A.exit", "B.created", "B.enter", "B.exit", "A.enter"}));
    EXPECT_EQ(&machine.CurrentState(), &machine.GetState<StateA>()) << "the cached instance comes back";
    EXPECT_EQ(&machine.PrevState(), &machine.GetState<StateB>());
    EXPECT_TRUE(machine.IsInState<StateA>());
    EXPECT_FALSE(machine.IsInState<StateB>());
    // Searched for rather than compared, so any text around the template name makes no difference.
    EXPECT_NE(machine.CurrentStateName.find("LoggedState<'A'>"), std::string_view::npos)
        << machine.CurrentStateName;
    EXPECT_EQ(&machine.Owner(), &owner);
}

TEST(StateMachine, ChangingToTheRunningStateLeavesAndEntersThatSameInstance) {
    LogOwner owner;
    StateMachine<LogOwner> machine(owner, 10);
    machine.ChangeState<StateA>();
    owner.log.clear();

    machine.ChangeState<StateA>();

    // A change to the running type is not skipped: both Exit and Enter run, but nothing is created
    // again.
    EXPECT_EQ(owner.log, (Log{"A.exit", "A.enter"}));
    EXPECT_EQ(&machine.PrevState(), &machine.CurrentState())
        << "the running state became its own previous one";
}

TEST(StateMachine, GoingBackTwiceReentersTheSamePreviousState) {
    LogOwner owner;
    StateMachine<LogOwner> machine(owner, 10);
    machine.ChangeState<StateA>();
    machine.ChangeState<StateB>();
    owner.log.clear();

    machine.BackToPrevState();
    machine.BackToPrevState();

    // The first step returns from B to A. The previous state remains A, so the second step leaves
    // and re-enters A instead of swapping back to B.
    EXPECT_EQ(owner.log, (Log{"B.exit", "A.enter", "A.exit", "A.enter"}));
    EXPECT_EQ(&machine.CurrentState(), &machine.GetState<StateA>());
    EXPECT_EQ(&machine.PrevState(), &machine.GetState<StateA>()) << "going back leaves PrevState as it was";
}

TEST(StateMachine, TheThrottledTickRunsTheLogicOnceEveryIntervalPlusOneCalls) {
    constexpr int calls = 33;
    for (const int interval : {0, 1, 10, 40}) {
        LogOwner owner;
        StateMachine<LogOwner> machine(owner, interval);
        machine.ChangeState<StateA>();
        owner.log.clear();
        for (int call = 0; call < calls; ++call)
            machine.FrameUpdate();
        const auto count = [&](const std::string& entry) {
            return std::count(owner.log.begin(), owner.log.end(), entry);
        };
        EXPECT_EQ(count("A.frame"), calls) << "interval " << interval;
        // Integer division gives 33, 16, 3 and 0 runs for intervals 0, 1, 10 and 40. The logic
        // thus comes on the last call of each group of interval + 1; running it on the first would
        // give 17 for interval 1 and 1 for interval 40.
        EXPECT_EQ(count("A.logic"), calls / (interval + 1)) << "interval " << interval;
    }
}

}  // namespace
