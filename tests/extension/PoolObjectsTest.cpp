/*
 * Spawns copies of inactive template objects through the pool, returns them by hand or by timer,
 * and checks which object the next spawn hands out. Returned objects queue under a pool name, and
 * a later spawn for that name takes the oldest one before any new copy is made. The cases follow
 * an object through scene changes, destruction, early returns, a stopped clock and mismatched
 * types. Time moves only when a test ticks the engine, so timers can be checked to the frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/ExtensionTypes.h"
#include "extension/PoolExtension.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "tests/extension/AdvanceGameTime.h"
#include "tests/support/LogCapture.h"

using engine::GameObject;
using engine::Vector3;
using VornExtension::PoolObjects;
using VornExtension::RecylableObject;

namespace {

// Counts its hook calls, so tests can tell a real hand-out or return from one that was ignored. A
// reused object keeps its counts: after two hand-outs spawns is 2.
class TestEffect : public RecylableObject {
  public:
    const char* TypeName() const override { return "TestEffect"; }
    void OnSpawn() override {
        RecylableObject::OnSpawn();
        ++spawns;
    }
    void OnRecyle() override { ++recyles; }
    int spawns = 0;
    int recyles = 0;
};

class TestCoin : public RecylableObject {
  public:
    const char* TypeName() const override { return "TestCoin"; }
};

// Never registered: its objects cannot be copied.
class UnregisteredEffect : public RecylableObject {};

// Templates live in the first scene, inactive as prefabs are; worlds are made by code.
class PoolObjectsTest : public ::testing::Test {
  protected:
    // The component types are registered before any test spawns, because a template of an
    // unregistered type cannot be copied. The scene source accepts each name but "Nowhere" and
    // puts one object in each scene, named after it: "World1" gets "World1Room".
    PoolObjectsTest() {
        VornExtension::RegisterExtensionTypes();
        engine::TypeRegistry::Component<TestEffect>("TestEffect").Base<RecylableObject>();
        engine::TypeRegistry::Component<TestCoin>("TestCoin").Base<RecylableObject>();
        engine.Scenes().SetSceneSource([](const std::string& name) { return name != "Nowhere"; },
                                       [](engine::Scene& scene) {
                                           GameObject::Create(scene.Name() + "Room");
                                           return true;
                                       });
        engine.Scenes().LoadFirstScene("Main");
    }

    // Makes a template named name, which is also its default pool name. The object is switched off
    // before the component goes on, so the component is never added to an active object.
    template <class T = TestEffect>
    T& Template(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        return *object->AddComponent<T>();
    }

    // The load is only requested by the first call; the tick lets it take place, so the new
    // scene's room can be found on return.
    void LoadWorld(const std::string& name) {
        engine.Scenes().LoadSceneAsync(name);
        engine.Tick();
    }

    PoolObjects& Pool() { return *PoolObjects::Ins(); }

    // A member, so it is built before the constructor body, which already needs it to set the
    // scene source and load "Main".
    engine::Engine engine;
};

TEST_F(PoolObjectsTest, ReturnedObjectsWaitInThePoolAndAreHandedOutFirstInFirstOut) {
    TestEffect& splash = Template("Splash");
    // Nothing is queued yet, so both spawns must make copies, and they must differ.
    TestEffect* first = Pool().Spawn(splash);
    TestEffect* second = Pool().Spawn(splash);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->poolName, "Splash");
    EXPECT_TRUE(first->gameObject().ActiveSelf());
    EXPECT_FALSE(first->IsInPool());
    EXPECT_EQ(first->spawns, 1);

    first->Recyle();
    second->Recyle();
    EXPECT_TRUE(first->IsInPool());
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    // A waiting object hangs under the pool's own transform rather than where it was last used.
    EXPECT_EQ(first->transform().Parent(), &Pool().transform());
    EXPECT_EQ(first->recyles, 1);
    EXPECT_EQ(Pool().QueuedCount("Splash"), 2u);

    // First returned, first out: first went in before second, so it comes back first, with its
    // spawn count now at 2.
    EXPECT_EQ(Pool().Spawn(splash), first);
    EXPECT_EQ(Pool().Spawn(splash), second);
    EXPECT_EQ(first->spawns, 2);
    EXPECT_EQ(Pool().QueuedCount("Splash"), 0u);
}

TEST_F(PoolObjectsTest, PoolKeyIsTheNameOrAnExplicitPoolName) {
    TestEffect& one = Template("Splash");
    TestEffect& other = Template("Splash");
    TestEffect* copy = Pool().Spawn(one);
    copy->Recyle();
    EXPECT_EQ(Pool().Spawn(other), copy) << "templates of one name share a pool";

    // Not made by the pool at all: an ordinary object can be given a pool name and returned. It
    // then queues under "Coins" rather than its own name "Gold", and a template named "Coins"
    // receives it.
    auto* gold = GameObject::Create("Gold")->AddComponent<TestEffect>();
    gold->SetPoolName("Coins");
    gold->Recyle();
    EXPECT_EQ(Pool().QueuedCount("Coins"), 1u);
    EXPECT_EQ(Pool().QueuedCount("Gold"), 0u);
    EXPECT_EQ(Pool().Spawn(Template("Coins")), gold);
}

TEST_F(PoolObjectsTest, ObjectsDestroyedWithTheirSceneOrWhileQueuedAreReplacedByNewCopies) {
    TestEffect& splash = Template("Splash");
    LoadWorld("World1");
    // Parented to an object of World1, so it goes when World2 replaces that scene.
    TestEffect* inRoom = Pool().Spawn(splash, &GameObject::Find("World1Room")->transform());
    // Taken while the object lives, since the pointer can't be read after the scene change.
    const int inRoomId = inRoom->GetInstanceID();
    TestEffect* queued = Pool().Spawn(splash);
    queued->Recyle();
    // Destroyed behind the pool's back while it waits; the tick that follows carries out the
    // destruction.
    GameObject::Destroy(&queued->gameObject());
    engine.Tick();
    LoadWorld("World2");

    // The dead entry still counts as queued. It is discarded only when the next spawn meets it,
    // which then makes a new copy and leaves the count at 0.
    EXPECT_EQ(Pool().QueuedCount("Splash"), 1u);
    TestEffect* fresh = Pool().Spawn(splash);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetInstanceID(), inRoomId);
    EXPECT_TRUE(fresh->gameObject().ActiveInHierarchy());
    EXPECT_EQ(Pool().QueuedCount("Splash"), 0u) << "the destroyed entry was dropped";
}

// The first hand-out at 0 s would be due at 1 s, but the object is returned by hand at 0.5 s and
// spawned again at once, which makes it due at 1.5 s. Still out at 1.25 s shows the old timer is
// gone; back at 1.75 s shows the new one ran. One return by hand and one by timer give a recyle
// count of 2.
TEST_F(PoolObjectsTest, AutoRecyleRunsOnGameTimeAndRestartsWithEachHandOut) {
    TestEffect& spark = Template("Spark");
    spark.isAutoRecyle = true;
    spark.timeAutoRecyle = 1.f;
    TestEffect* object = Pool().Spawn(spark);
    ASSERT_TRUE(object->isAutoRecyle);
    AdvanceGameTimeTo(engine, 0.5);
    object->Recyle();
    ASSERT_EQ(Pool().Spawn(spark), object);

    AdvanceGameTimeTo(engine, 1.25);
    EXPECT_FALSE(object->IsInPool()) << "the first hand-out's timer was cancelled by the early return";
    AdvanceGameTimeTo(engine, 1.75);
    EXPECT_TRUE(object->IsInPool());
    EXPECT_EQ(object->recyles, 2);
}

struct LifetimeCase {
    const char* name;
    float lifetime;  // game seconds
    int frames;      // frames of 1/60 s after the hand-out on which it is back in its pool
};

// Joins the pool fixture with a parameter, so each lifetime case runs with its own engine and
// pool.
class PoolLifetimeTest : public PoolObjectsTest, public ::testing::WithParamInterface<LifetimeCase> {};

// Back on the first frame whose game time reaches the lifetime, never in the frame it came out.
TEST_P(PoolLifetimeTest, AnObjectComesBackAfterExactlyItsLifetime) {
    TestEffect& spark = Template("Spark");
    spark.isAutoRecyle = true;
    spark.timeAutoRecyle = GetParam().lifetime;
    TestEffect* object = Pool().Spawn(spark);
    // Ticks one frame fewer than expected and requires the object to be out after each; the tick
    // below the loop is the one that must bring it back. For 0.51 s, 0.51 × 60 = 30.6, so frame 30
    // is too early and frame 31 is right. With a lifetime of 0 the loop body never runs.
    for (int frame = 1; frame < GetParam().frames; ++frame) {
        engine.Tick();
        ASSERT_FALSE(object->IsInPool()) << "frame " << frame;
    }
    engine.Tick();
    EXPECT_TRUE(object->IsInPool());
    EXPECT_EQ(object->recyles, 1);
}

INSTANTIATE_TEST_SUITE_P(Lifetimes, PoolLifetimeTest,
                         ::testing::Values(LifetimeCase{"Zero", 0.f, 1},
                                           LifetimeCase{"HalfASecond", 0.5f, 30},
                                           LifetimeCase{"OneSecond", 1.f, 60},
                                           LifetimeCase{"JustOverHalfASecond", 0.51f, 31}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only deactivation cancels the return: an object switched off by other means than its pool and on
// again stays out, a component merely disabled still goes back, and a stopped game clock holds both.
TEST_F(PoolObjectsTest, DeactivationCancelsTheAutomaticReturnAndAStoppedClockHoldsIt) {
    TestEffect& spark = Template("Spark");
    spark.isAutoRecyle = true;
    spark.timeAutoRecyle = 1.f;
    TestEffect* hidden = Pool().Spawn(spark);
    TestEffect* disabled = Pool().Spawn(spark);
    AdvanceGameTimeTo(engine, 0.5);
    // Off and on again at 0.5 s: the running timer is lost and switching on doesn't start another,
    // so this object is still out at 3 s.
    hidden->gameObject().SetActive(false);
    hidden->gameObject().SetActive(true);
    disabled->SetEnabled(false);
    engine::Time::SetTimeScale(0.f);
    // At 60 frames a second this is two seconds' worth of frames, well past the half second the
    // timer has left, yet the return must not come.
    engine.RunFrames(120);
    EXPECT_FALSE(disabled->IsInPool()) << "game time stands still";
    engine::Time::SetTimeScale(1.f);
    AdvanceGameTimeTo(engine, 3.0);
    EXPECT_FALSE(hidden->IsInPool());
    EXPECT_TRUE(disabled->IsInPool());

    // Handed out again, each has a lifetime once more (the disabled one too, as its object is active).
    hidden->Recyle();
    // The disabled one went back by timer before hidden was returned by hand, so it is first in
    // the queue. Both are handed out at about 3 s and are due at about 4 s, before the check at
    // 4.5 s.
    EXPECT_EQ(Pool().Spawn(spark), disabled);
    EXPECT_EQ(Pool().Spawn(spark), hidden);
    AdvanceGameTimeTo(engine, 4.5);
    EXPECT_TRUE(disabled->IsInPool());
    EXPECT_TRUE(hidden->IsInPool());
}

TEST_F(PoolObjectsTest, SpawnPlacesTheObject) {
    TestEffect& splash = Template("Splash");
    GameObject* holder = GameObject::Create("Holder");
    // The holder is moved and turned, so a local position of zero is distinguishable from a world
    // position of zero: the child must end up at (5, 0, 0).
    holder->transform().SetPosition({5.f, 0.f, 0.f});
    holder->transform().SetEulerAngles({0.f, 90.f, 0.f});

    TestEffect* parented = Pool().Spawn(splash, &holder->transform());
    EXPECT_EQ(parented->transform().Parent(), &holder->transform());
    EXPECT_EQ(parented->transform().LocalPosition(), engine::Vectors::Zero);
    EXPECT_NEAR(glm::length(parented->transform().Position() - Vector3(5.f, 0.f, 0.f)), 0.f, 1e-5f);

    // Leaves a local offset and turn behind, so that the reuse below proves they are reset by the
    // spawn and not merely zero from the start.
    parented->transform().SetLocalPosition({1.f, 2.f, 3.f});
    parented->transform().SetLocalEulerAngles({10.f, 20.f, 30.f});
    parented->Recyle();
    TestEffect* reused = Pool().Spawn(splash, nullptr);
    EXPECT_EQ(reused, parented);
    EXPECT_EQ(reused->transform().Parent(), &Pool().transform()) << "no parent given: the parent stays";
    EXPECT_EQ(reused->transform().LocalPosition(), engine::Vectors::Zero);
    EXPECT_NEAR(glm::length(reused->transform().LocalEulerAngles()), 0.f, 1e-4f);

    // The pool is empty again, as reused is still out, so this spawn makes a copy and places it in
    // world space.
    TestEffect* placed =
        Pool().Spawn(splash, Vector3(1.f, 2.f, 3.f), engine::EulerToRotation({0.f, 45.f, 0.f}));
    EXPECT_EQ(placed->transform().Parent(), nullptr) << "a fresh copy starts at the top of the scene";
    EXPECT_NEAR(glm::length(placed->transform().Position() - Vector3(1.f, 2.f, 3.f)), 0.f, 1e-5f);
    EXPECT_NEAR(placed->transform().EulerAngles().y, 45.f, 1e-3f);
    EXPECT_NEAR(glm::length(Pool().Spawn(splash, Vector3(0.f, 7.f, 0.f))->transform().Position() -
                            Vector3(0.f, 7.f, 0.f)),
                0.f, 1e-5f);
}

// Once an object is in the pool, a second Recyle or a Destroy through the pool changes nothing. A
// double entry would hand one object to two owners, so the last two spawns must give object and
// then a different one.
TEST_F(PoolObjectsTest, ReturningTwiceIsHarmless) {
    TestEffect& splash = Template("Splash");
    TestEffect* object = Pool().Spawn(splash);
    object->Recyle();
    object->Recyle();
    Pool().Destroy(*object);
    EXPECT_EQ(object->recyles, 1);
    EXPECT_EQ(Pool().QueuedCount("Splash"), 1u);
    EXPECT_EQ(Pool().Spawn(splash), object);
    EXPECT_NE(Pool().Spawn(splash), object);
}

TEST_F(PoolObjectsTest, AnObjectOfAnotherKindUnderTheSameNameIsNotHandedOut) {
    LogCapture log;
    TestEffect* effect = Pool().Spawn(Template("Pickup"));
    effect->Recyle();
    // The queue holds a TestEffect while a TestCoin is asked for. The spawn gives null and logs an
    // error, and the queued effect stays where it is for a later spawn of its own kind.
    EXPECT_EQ(Pool().Spawn(Template<TestCoin>("Pickup")), nullptr);
    EXPECT_TRUE(log.HasError("Pool 'Pickup'"));
    EXPECT_TRUE(effect->IsInPool());
    EXPECT_EQ(Pool().QueuedCount("Pickup"), 1u);
}

TEST_F(PoolObjectsTest, ATemplateOfAnUnregisteredTypeIsReportedAndLeavesNoCopy) {
    LogCapture log;
    EXPECT_EQ(Pool().Spawn(Template<UnregisteredEffect>("Smoke")), nullptr);
    EXPECT_TRUE(log.HasError("Pool 'Smoke'"));
    // Gives a destruction put off to the end of the frame time to happen before looking for a
    // leftover under the name a copy would have.
    engine.Tick();
    EXPECT_EQ(GameObject::Find("Smoke(Clone)"), nullptr);
}

TEST_F(PoolObjectsTest, PoolExtensionReturnsAWholeListAndEmptiesIt) {
    TestEffect& part = Template("Part");
    std::vector<engine::Ref<TestEffect>> parts;
    for (int i = 0; i < 3; ++i)
        parts.emplace_back(Pool().Spawn(part));
    // One of the three is gone before the list is returned. Its reference must be skipped, so two
    // objects reach the queue while all three entries leave the list.
    GameObject::Destroy(&parts[1]->gameObject());
    engine.Tick();
    VornExtension::PoolExtension::Recyle(parts);
    EXPECT_TRUE(parts.empty());
    EXPECT_EQ(Pool().QueuedCount("Part"), 2u);
}

}  // namespace
