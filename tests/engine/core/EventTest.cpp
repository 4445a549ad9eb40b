#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "tests/support/EventRecorder.h"

namespace {

struct Listener {
    EventRecorder* events;
    std::string name;
    void OnValue(int value) { events->Record(name + ":" + std::to_string(value)); }
};

TEST(Event, RaisesInSubscriptionOrderAndRemovesMemberBindings) {
    EventRecorder events;
    engine::Event<int> onValue;
    Listener a{&events, "a"};
    Listener b{&events, "b"};
    onValue.Add(&a, &Listener::OnValue);
    onValue.Add(&b, &Listener::OnValue);
    onValue.Invoke(1);
    onValue.Remove(&a, &Listener::OnValue);
    onValue.Invoke(2);
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"a:1", "b:1", "b:2"}));
}

TEST(Event, SubscriptionChangesWhileRaisingAreSafe) {
    EventRecorder events;
    engine::Event<> onFire;
    engine::EventToken second = 0;
    onFire.Add([&] {
        events.Record("first");
        onFire.Remove(second);
        onFire.Add([&] { events.Record("added"); });
    });
    second = onFire.Add([&] { events.Record("second"); });
    onFire.Invoke();
    onFire.Invoke();
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"first", "first", "added"}));
}

engine::StaticEvent<int> onStaticValue;

TEST(Event, StaticEventsAreClearedWhenTheEngineShutsDown) {
    {
        engine::Engine engine;
        onStaticValue.Add([](int) {});
        EXPECT_EQ(onStaticValue.Count(), 1u);
    }
    EXPECT_TRUE(onStaticValue.Empty());
}

}  // namespace
