/*
 * Drives togglers directly, without a button, and checks the poses they reach, the time they take
 * and whether their finish callback runs. Transform togglers animate over frames on the game
 * clock, and a later command replaces the one in progress, whose callback is then dropped. Active
 * and group togglers switch objects at once and call back before the command returns. Most tests
 * count callbacks or note the game time inside them, then compare that with the value worked out
 * from distance, speed and timeOpen.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/level/switches/ActiveToggler.h"
#include "game/level/switches/GroupToggler.h"
#include "game/level/switches/TransformToggler.h"
#include "tests/support/ExpectVector.h"
#include "tests/support/TestWorld.h"

using engine::Vector3;

namespace {

class TogglersTest : public ::testing::Test, public TestWorld {
  protected:
    // A gate leaf under a frame: closed at the origin, open 3 units aside, turned and grown.
    TransformToggler& Gate(float timeOpen, bool speedBase = false) {
        // The frame stands at x = 10 while the poses are given relative to it, so a toggler that
        // mixed up local and world positions would miss them by 10 units. With speedBase, timeOpen
        // also serves as the speed of the position.
        engine::GameObject* frame = Object("Frame", {10.f, 0.f, 0.f});
        engine::GameObject* leaf = Child(*frame, "Leaf");
        auto* toggler = frame->AddComponent<TransformToggler>();
        toggler->main = engine::Ref<engine::Transform>(&leaf->transform());
        toggler->timeOpen = timeOpen;
        toggler->setSpeedBase = speedBase;
        toggler->closeConfig = TransformConfigs{};
        toggler->openConfig = TransformConfigs{{3.f, 0.f, 0.f}, {0.f, 90.f, 0.f}, {2.f, 2.f, 2.f}};
        return *toggler;
    }
    static float Yaw(const engine::Transform& t) { return engine::WrapAngle180(t.LocalEulerAngles().y); }
};

TEST_F(TogglersTest, ACompletedOpenLeavesThePartInTheSamePoseAsSetStateOpen) {
    TransformToggler& gate = Gate(0.5f);
    int finished = 0;
    gate.Open([&] { ++finished; });
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 60));
    const engine::Transform& leaf = *gate.main;
    // These are copies, because leaf refers to the live transform and the SetState calls below
    // change it.
    const Vector3 opened = leaf.LocalPosition(), openedAngles = leaf.LocalEulerAngles();
    const Vector3 openedScale = leaf.LocalScale();

    // Closing in between moves the leaf away, so the comparison after SetState(true) cannot pass
    // on the pose the tween left behind.
    gate.SetState(false);
    ExpectNear(leaf.LocalPosition(), gate.closeConfig.Position, 1e-5f, "SetState(false) closes at once");
    gate.SetState(true);
    ExpectNear(leaf.LocalPosition(), opened, 1e-4f, "position");
    ExpectNear(leaf.LocalEulerAngles(), openedAngles, 1e-2f, "angles");
    ExpectNear(leaf.LocalScale(), openedScale, 1e-4f, "scale");
    ExpectNear(opened, gate.openConfig.Position, 1e-4f, "the open pose is the authored one");
    EXPECT_NEAR(Yaw(leaf), 90.f, 1e-2f);
    // Further frames after the SetState calls show that neither of them runs the old callback
    // again.
    engine.RunFrames(60);
    EXPECT_EQ(finished, 1);
}

// Every cancelling command is given a null callback, so a count above 0 could come only from the
// first open. It is interrupted after 10 frames, well inside its 0.5 s, and the 120 frames that
// follow would be ample for it to finish. By then the replacement has ended too, so no tween may
// remain under the toggler's ID.
TEST_F(TogglersTest, AnOpenCancelledByALaterCommandNeverFinishes) {
    struct Case {
        const char* name;
        void (*cancel)(TransformToggler&);
    };
    for (const Case& c : {Case{"Close", [](TransformToggler& t) { t.Close(nullptr); }},
                          Case{"SetState", [](TransformToggler& t) { t.SetState(false); }},
                          Case{"Open", [](TransformToggler& t) { t.Open(nullptr); }}}) {
        TransformToggler& gate = Gate(0.5f);
        int finished = 0;
        gate.Open([&] { ++finished; });
        engine.RunFrames(10);
        c.cancel(gate);
        engine.RunFrames(120);
        EXPECT_EQ(finished, 0) << c.name;
        EXPECT_FALSE(engine::Tweens::IsTweening(gate.toggleID())) << c.name;
    }
}

// The position runs at timeOpen units per second; the rotation and the scale still take timeOpen seconds.
TEST_F(TogglersTest, ASpeedBasedPartMovesAtItsSpeedWhileItsTurnTakesTimeOpen) {
    // With a speed of 2 and 3 units to travel, the position arrives after 1.5 s while the turn
    // takes 2 s. After 1 s the leaf is at x = 2 and has turned 45 degrees; when finish is called
    // it has turned about 67.5, still under the 85 checked below.
    constexpr float kSpeed = 2.f;
    TransformToggler& gate = Gate(kSpeed, true);
    const float travel = gate.openConfig.Position.x;
    float finishedAt = -1.f;
    gate.Open([&] { finishedAt = engine::Time::GameTime(); });
    const float start = engine::Time::GameTime();
    const engine::Transform& leaf = *gate.main;

    RunSeconds(1.0);
    const float tolerance = 2.f / 60.f;  // the tweens start within a frame
    // The slack in time becomes slack in distance or angle when multiplied by the rate: 2 frames
    // at 2 units per second are about 0.07 units, and at 45 degrees per second 1.5 degrees.
    EXPECT_NEAR(leaf.LocalPosition().x, kSpeed * 1.f, kSpeed * tolerance);
    EXPECT_NEAR(Yaw(leaf), 90.f * 1.f / kSpeed, 90.f / kSpeed * tolerance);
    ASSERT_TRUE(RunUntil([&] { return finishedAt >= 0.f; }, 120));
    EXPECT_NEAR(finishedAt - start, travel / kSpeed, tolerance) << "finish comes with the position";
    EXPECT_LT(Yaw(leaf), 85.f) << "the turn is still under way";
    RunSeconds(1.0);
    EXPECT_NEAR(Yaw(leaf), 90.f, 1e-2f);
    ExpectNear(leaf.LocalScale(), gate.openConfig.Scale, 1e-4f);
}

// Closed again half-way out, a speed-based part comes back over the half it travelled at its speed, so in
// half the time; the next open from the closed pose takes the whole run again.
TEST_F(TogglersTest, ASpeedBasedToggleInterruptedHalfWayComesBackAtItsSpeed) {
    constexpr float kSpeed = 2.f;
    TransformToggler& gate = Gate(kSpeed, true);
    const float travel = gate.openConfig.Position.x;
    const engine::Transform& leaf = *gate.main;
    const float tolerance = 2.f / 60.f;  // the tweens start within a frame
    int opened = 0;
    gate.Open([&] { ++opened; });
    ASSERT_TRUE(RunUntil([&] { return leaf.LocalPosition().x >= travel / 2.f; }, 120));
    // The loop stops on the first frame at or beyond 1.5 units, so the real turning point is kept
    // and the return is measured from it.
    const float turnedAt = leaf.LocalPosition().x;

    float closedAt = -1.f;
    gate.Close([&] { closedAt = engine::Time::GameTime(); });
    const float closing = engine::Time::GameTime();
    ASSERT_TRUE(RunUntil([&] { return closedAt >= 0.f; }, 120));
    // About 1.5 units at speed 2 take 0.75 s. A close timed for the whole run would take 1.5 s and
    // fail here.
    EXPECT_NEAR(closedAt - closing, turnedAt / kSpeed, tolerance);
    ExpectNear(leaf.LocalPosition(), gate.closeConfig.Position, 1e-4f, "closed");

    // Both opens raise the same counter, so a total of 1 shows that only this one finished. It
    // covers all 3 units again and takes 1.5 s.
    gate.Open([&] { ++opened; });
    const float opening = engine::Time::GameTime();
    ASSERT_TRUE(RunUntil([&] { return opened > 0; }, 180));
    EXPECT_EQ(opened, 1) << "the interrupted open never finishes";
    EXPECT_NEAR(engine::Time::GameTime() - opening, travel / kSpeed, tolerance);
    ExpectNear(leaf.LocalPosition(), gate.openConfig.Position, 1e-4f, "open");
}

TEST_F(TogglersTest, TogglersRunOnTheGameClock) {
    TransformToggler& gate = Gate(0.5f);
    bool finished = false;
    gate.Open([&] { finished = true; });
    engine::Time::SetTimeScale(0.f);
    // Four times the opening's length goes by with the game clock stopped, and the callback must
    // still not have run. Once the scale is back at 1 the same open finishes without a new
    // command.
    RunSeconds(2.0);
    EXPECT_FALSE(finished);
    engine::Time::SetTimeScale(1.f);
    EXPECT_TRUE(RunUntil([&] { return finished; }, 60));
}

TEST_F(TogglersTest, ADestroyedTogglerStopsItsTweens) {
    TransformToggler& gate = Gate(0.5f);
    // The ID is copied while the toggler exists, because it is still needed after the toggler has
    // been destroyed.
    const std::string id = gate.toggleID();
    EXPECT_EQ(id, "toggle_" + std::to_string(gate.GetInstanceID()));
    bool finished = false;
    gate.Open([&] { finished = true; });
    engine.RunFrames(5);
    ASSERT_TRUE(engine::Tweens::IsTweening(id));
    // Only the toggler component is destroyed. The leaf it was moving stays in the world, so the
    // tweens have to end with the toggler and not with their target.
    engine::GameObject::Destroy(&gate);
    // 60 frames outlast what is left of the 0.5 s opening, so a tween that had survived would have
    // called back by now.
    engine.RunFrames(60);
    EXPECT_FALSE(engine::Tweens::IsTweening(id));
    EXPECT_FALSE(finished);
}

TEST_F(TogglersTest, AnActiveTogglerShowsItsObjectInTheStateItNames) {
    for (bool activeOnOpen : {true, false}) {
        auto* toggler = Object("Bridge")->AddComponent<ActiveToggler>();
        toggler->activeOnOpen = activeOnOpen;
        int finished = 0;
        // No frame runs between the commands and the checks, so both callbacks have to come from
        // within the calls. With activeOnOpen false, Open deactivates the toggler's own object,
        // and Close must still work from there.
        toggler->Open([&] { ++finished; });
        EXPECT_EQ(toggler->gameObject().ActiveSelf(), activeOnOpen)
            << "opened, activeOnOpen " << activeOnOpen;
        toggler->Close([&] { ++finished; });
        EXPECT_EQ(toggler->gameObject().ActiveSelf(), !activeOnOpen)
            << "closed, activeOnOpen " << activeOnOpen;
        EXPECT_EQ(finished, 2) << "instant togglers finish at once";
        // A null callback is allowed, and so is closing a toggler that is already closed.
        toggler->Close(nullptr);
    }
}

TEST_F(TogglersTest, AGroupTogglerSwapsItsGroupsAndSkipsAMissingOne) {
    engine::GameObject* wall = Object("Wall");
    engine::GameObject* passage = Object("Passage");
    auto* both = Object("Both")->AddComponent<GroupToggler>();
    both->onGroup = engine::Ref<engine::GameObject>(passage);
    both->offGroup = engine::Ref<engine::GameObject>(wall);
    both->SetState(true);
    EXPECT_TRUE(passage->ActiveSelf());
    EXPECT_FALSE(wall->ActiveSelf());
    both->SetState(false);
    EXPECT_FALSE(passage->ActiveSelf());
    EXPECT_TRUE(wall->ActiveSelf());

    // The offGroup is left unset here. The passage was hidden by the SetState(false) above, so
    // finding it active shows that this Open did its work, and the callback runs even with one
    // group missing.
    auto* onlyOn = Object("OnlyOn")->AddComponent<GroupToggler>();
    onlyOn->onGroup = engine::Ref<engine::GameObject>(passage);
    bool finished = false;
    onlyOn->Open([&] { finished = true; });
    EXPECT_TRUE(passage->ActiveSelf());
    EXPECT_TRUE(finished);
}

}  // namespace
