/*
 * Follows tweens from creation to their end by completion, kill, destruction of their object or
 * shutdown of the engine. An event recorder notes completions and kills by name, so the tests can
 * tell a silent stop from a reported one and check the order. Live tweens belong to the running
 * engine, while a Tween variable is a handle that may outlast what it refers to.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"
#include "tests/support/EventRecorder.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using tween_test::kTolerance;
using tween_test::LinearTo;

namespace {

// Records completions and kills of a tween under its name.
Tween Recorded(Tween tween, EventRecorder& events, const std::string& name) {
    // The name is copied into both callbacks because they run long after this call; the recorder
    // is held by reference and must outlive the tween. A later OnComplete or OnKill on the same
    // tween replaces the one set here.
    return tween.OnComplete([&events, name] { events.Record(name + " complete"); }).OnKill([&events, name] {
        events.Record(name + " kill");
    });
}

class Marker : public engine::Component {};

TEST(TweenLifetime, KillByIdStopsTheGroupWhereItStandsOrCompletesIt) {
    engine::Engine engine;
    EventRecorder events;
    float a = 0, b = 0, c = 0, d = 0;
    // Only the address serves as an id. The value 0 lets the check below tell the address apart
    // from the number 0.
    const int key = 0;
    Recorded(LinearTo(a, 1, 1), events, "a").SetId("group");
    Recorded(LinearTo(b, 1, 1), events, "b").SetId("group");
    Recorded(LinearTo(c, 1, 1), events, "c").SetId(7);
    Recorded(LinearTo(d, 1, 1), events, "d").SetId(&key);
    engine::Transform& mover = GameObject::Create("Mover")->transform();
    Tweens::Move(mover, {1, 0, 0}, 1).SetId("group");
    engine.RunFrames(30);
    // The mover was in "group" as well, so the group kill below finds just two tweens left.
    EXPECT_EQ(Tweens::KillTarget(&mover), 1) << "transform tweens are tied to their transform";
    EXPECT_TRUE(Tweens::IsTweening("group"));

    EXPECT_EQ(Tweens::Kill("group"), 2);
    // With true the tween jumps to its end and completes before it is killed, so c records both
    // events, in that order.
    EXPECT_EQ(Tweens::Kill(7, true), 1);
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"a kill", "b kill", "c complete", "c kill"}));
    EXPECT_FALSE(Tweens::IsTweening("group"));
    EXPECT_TRUE(Tweens::IsTweening(&key));
    EXPECT_FALSE(Tweens::IsTweening(0)) << "a number and an address are different ids";
    EXPECT_EQ(Tweens::ActiveCount(), 1);

    // Ten more frames show that a and b stay where they were killed while d runs on to 40 of its
    // 60 frames.
    engine.RunFrames(10);
    EXPECT_NEAR(a, 0.5f, kTolerance);
    EXPECT_NEAR(b, 0.5f, kTolerance);
    EXPECT_EQ(c, 1.f);
    EXPECT_NEAR(d, 40.f / 60.f, kTolerance);
    EXPECT_EQ(Tweens::Complete(&key), 1);
    EXPECT_EQ(d, 1.f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(TweenLifetime, TweensOfADestroyedObjectStopSilently) {
    engine::Engine engine;
    GameObject* doomed = GameObject::Create("Doomed");
    auto* marker = doomed->AddComponent<Marker>();
    EventRecorder events;
    int moves = 0;
    float other = 0;
    Recorded(Tweens::Move(doomed->transform(), {10, 0, 0}, 1), events, "move").OnUpdate([&] { ++moves; });
    // Tied to a component rather than to a transform; destroying the object has to end this one
    // too.
    Tweens::DelayedCall(
        0.5f, [&] { events.Record("call"); }, false)
        .SetTarget(marker)
        .OnKill([&] { events.Record("call kill"); });
    // The sequence outlives the object; only its tween of the object drops out.
    Tween sequence = Tweens::Sequence()
                         .Append(Tweens::Scale(doomed->transform(), 3, 0.5f))
                         .Join(LinearTo(other, 1, 1))
                         .OnComplete([&] { events.Record("sequence complete"); });
    engine.RunFrames(10);
    GameObject::Destroy(doomed);
    engine.RunFrames(1);  // destroyed at the end of this frame
    // Taken after the frame that destroyed the object, so any later update would raise the count.
    const int movesBefore = moves;

    // Long enough for the one-second sequence to finish, and for the move and the delayed call had
    // they lived.
    engine.RunFrames(60);
    EXPECT_EQ(moves, movesBefore);
    // No "move kill" or "call kill" appears: losing the target does not run the kill callbacks.
    EXPECT_EQ(events.Events(), std::vector<std::string>{"sequence complete"});
    EXPECT_EQ(other, 1.f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(TweenLifetime, CallbacksMayKillAndMakeTweensSafely) {
    engine::Engine engine;
    EventRecorder events;
    // c starts at -1 so that a first update in the wrong frame would be visible.
    float a = 0, b = 0, c = -1;
    Tween made;
    Tween victim;
    Tween first = Recorded(LinearTo(a, 1, 0.5f), events, "a");
    // Replaces the completion callback set by Recorded, hence the explicit event; the kill
    // callback stays.
    first.OnComplete([&] {
        events.Record("a complete");
        victim.Kill();
        first.Kill();  // itself, mid-completion: killed once
        made = LinearTo(c, 1, 1);
    });
    victim = Recorded(LinearTo(b, 1, 1), events, "b");

    engine.RunFrames(30);
    // "a kill" comes once, although both the callback and the default auto-kill ask for it. b was
    // made after a, so it was killed before its 30th update.
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"a complete", "b kill", "a kill"}));
    EXPECT_NEAR(b, 29.f / 60.f, kTolerance) << "killed before its turn in the same frame";
    EXPECT_EQ(c, -1.f) << "a tween made during an update starts at the next one";
    EXPECT_TRUE(made.IsActive());

    engine.Tick();
    // From -1 to 1 is a distance of 2 over 60 frames, so one tick adds 2/60.
    EXPECT_NEAR(c, -1.f + 2.f / 60.f, kTolerance);
    EXPECT_NEAR(b, 29.f / 60.f, kTolerance);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(victim.IsActive());
}

TEST(TweenLifetime, ControlsPauseRestartRewindAndComplete) {
    engine::Engine engine;
    float value = 0;
    int completions = 0;
    Tween tween = LinearTo(value, 10, 1).SetAutoKill(false).OnComplete([&] { ++completions; });
    engine.RunFrames(30);
    tween.Pause();
    engine.RunFrames(30);
    EXPECT_NEAR(value, 5.f, kTolerance);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    engine.RunFrames(15);
    EXPECT_NEAR(value, 7.5f, kTolerance);
    EXPECT_NEAR(tween.Elapsed(), 0.75f, kTolerance);

    tween.Complete();
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsActive()) << "kept: auto-kill is off";
    EXPECT_TRUE(tween.IsComplete());

    tween.Restart();
    // Restart puts the value back at once, before a tick has run.
    EXPECT_EQ(value, 0.f);
    engine.RunFrames(30);
    EXPECT_NEAR(value, 5.f, kTolerance);
    // Unlike Restart, Rewind leaves the tween standing at its start, so the five frames change
    // nothing.
    tween.Rewind();
    engine.RunFrames(5);
    EXPECT_EQ(value, 0.f);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 1);

    // Looping for ever, Complete ends the pass under way.
    Tween endless = LinearTo(value, 2, 0.5f).SetLoops(-1, LoopType::Incremental);
    // The value starts at 0 and gains 2 per 30 frames. Frame 45 is halfway through the second
    // pass, whose end is 4.
    engine.RunFrames(45);
    endless.Complete();
    EXPECT_EQ(value, 4.f);
    EXPECT_FALSE(endless.IsActive());
}

TEST(TweenLifetime, EachEngineStartsWithNoTweensAndOldHandlesStayDead) {
    float value = 0;
    Tween old;
    {
        engine::Engine first;
        old = LinearTo(value, 1, 1);
        first.RunFrames(10);
    }
    engine::Engine second;
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_FALSE(old.IsActive());
    float fresh = 0;
    LinearTo(fresh, 1, 1);
    // Called after a new tween exists in the second engine, which must not be mistaken for the old
    // one.
    old.Kill();
    second.RunFrames(30);
    EXPECT_NEAR(fresh, 0.5f, kTolerance) << "the new engine runs tweens, and the old handle reached nothing";
}

}  // namespace
