/*
 * Checks that callbacks added to an Event run in the order they were added, and that the
 * Subscription returned by Add controls how long each one stays. The tests write what ran into an
 * EventRecorder and compare the whole list, so a callback that ran too often or too late shows up
 * as well. The harder cases change the list during a raise, or let a subscription outlive its
 * event's contents, the event itself or the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "tests/support/EventRecorder.h"

namespace {

using Story = std::vector<std::string>;

// Holds the recorder by plain pointer, so the recorder must outlive the listener.
struct Listener {
    EventRecorder* events;
    std::string name;
    void OnValue(int value) { events->Record(name + ":" + std::to_string(value)); }
};

TEST(Event, RaisesInSubscriptionOrderUntilEachSubscriptionGoes) {
    EventRecorder events;
    engine::Event<int> onValue;
    Listener a{&events, "a"};
    auto first = onValue.Add(&a, &Listener::OnValue);
    {
        // Lives to the end of the inner block; its destructor removes the callback, so the raise
        // of 2 reaches a alone.
        const auto second = onValue.Add([&](int value) { events.Record("b:" + std::to_string(value)); });
        onValue.Invoke(1);
    }
    onValue.Invoke(2);
    first.Reset();
    onValue.Invoke(3);
    EXPECT_EQ(events.Events(), (Story{"a:1", "b:1", "a:2"}));
    EXPECT_TRUE(onValue.Empty());
}

TEST(Event, MovingASubscriptionHandsItsCallbackOver) {
    EventRecorder events;
    engine::Event<> onFire;
    auto original = onFire.Add([&] { events.Record("kept"); });
    engine::Subscription owner = std::move(original);
    original.Reset();
    onFire.Invoke();
    EXPECT_EQ(events.Events(), (Story{"kept"})) << "the moved-from subscription removes nothing";

    // Add runs first, then the assignment drops the callback owner held, so the next raise records
    // just the replacement.
    owner = onFire.Add([&] { events.Record("replacement"); });
    onFire.Invoke();
    EXPECT_EQ(events.Events(), (Story{"kept", "replacement"}))
        << "assigning removes the callback held before";
}

TEST(Event, SubscriptionChangesWhileRaisingAreSafe) {
    struct World {
        EventRecorder events;
        engine::Event<> onFire;
        engine::Subscription second;
        engine::Subscription once;
        std::vector<engine::Subscription> added;
    } w;
    // One captured pointer, so the closure sits inside the callback's own storage: the adds below must not
    // move it while it runs.
    const auto first = w.onFire.Add([&w] {
        // Removes a callback whose turn in this very raise has not come yet; it must be skipped.
        w.second.Reset();
        for (int i = 0; i < 100; ++i)
            w.added.push_back(w.onFire.Add([&w] { w.events.Record("added"); }));
        w.events.Record("first");
    });
    w.second = w.onFire.Add([&w] { w.events.Record("second"); });
    w.once = w.onFire.Add([&w] {
        // Drops the subscription of the callback that is running at this moment.
        w.once.Reset();
        w.events.Record("once");
    });
    w.onFire.Invoke();
    EXPECT_EQ(w.events.Events(), (Story{"first", "once"})) << "added callbacks wait for the next raise";
    // The first callback plus 100 added ones; second and once are gone.
    EXPECT_EQ(w.onFire.Count(), 101u);
    // Leaves one added callback. The next raise adds 100 more, but those wait again, so "added"
    // appears once.
    w.added.resize(1);
    w.events.Clear();
    w.onFire.Invoke();
    EXPECT_EQ(w.events.Events(), (Story{"first", "added"}));
}

TEST(Event, ASubscriptionIsHarmlessOnceItsEventWasClearedOrDestroyed) {
    EventRecorder events;
    auto onValue = std::make_unique<engine::Event<int>>();
    auto cleared = onValue->Add([&](int) { events.Record("cleared"); });
    onValue->Clear();
    const auto later = onValue->Add([&](int) { events.Record("later"); });
    // Its callback went with Clear, so this must not take away the one added since.
    cleared.Reset();
    onValue->Invoke(1);
    EXPECT_EQ(events.Events(), (Story{"later"})) << "a cleared subscription never removes a newer callback";

    auto orphan = onValue->Add([](int) {});
    // The event goes while orphan and later still refer to it; both are released afterwards.
    onValue.reset();
    orphan.Reset();
}

engine::StaticEvent<int> onStaticValue;

TEST(Event, StaticEventsAreClearedWhenTheEngineShutsDownAndSubscriptionsOutliveIt) {
    EventRecorder events;
    engine::Subscription survivor;
    {
        engine::Engine engine;
        survivor = onStaticValue.Add([&](int) { events.Record("first run"); });
        EXPECT_EQ(onStaticValue.Count(), 1u);
    }
    EXPECT_TRUE(onStaticValue.Empty());

    engine::Engine next;
    const auto fresh = onStaticValue.Add([&](int) { events.Record("next run"); });
    // This subscription dates from the first engine's run and must not remove the callback added
    // in the second.
    survivor.Reset();
    onStaticValue.Invoke(1);
    EXPECT_EQ(events.Events(), (Story{"next run"}));
}

}  // namespace
