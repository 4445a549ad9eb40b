/*
 * Registers recording callbacks under event names, fires those names, and compares the recorder's
 * whole list with the expected order, so a missing, extra or misplaced call fails. A callback
 * stays registered while the subscription returned for it lives; resetting that subscription or
 * letting it leave scope ends it. The trigger component is put through the same register, fire and
 * clear steps as the plain hub.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "extension/AnimationEventTrigger.h"
#include "extension/Observer.h"
#include "tests/support/EventRecorder.h"

using VornExtension::AnimationEventTrigger;
using VornExtension::Observer;

namespace {

TEST(ObserverTest, CallbacksRunUntilTheirSubscriptionsGoAndUnknownNamesAreIgnored) {
    EventRecorder recorder;
    Observer observer;
    auto a = observer.RegisterEvent("Hit", [&] { recorder.Record("A"); });
    const auto b = observer.RegisterEvent("Hit", [&] { recorder.Record("B"); });
    {
        // Dies at the closing brace, so the first firing records A, B, C; with a reset next, the
        // second adds only B, and "Miss" adds nothing.
        const auto c = observer.RegisterEvent("Hit", [&] { recorder.Record("C"); });
        observer.PatchEvent("Hit");
    }
    a.Reset();
    observer.PatchEvent("Hit");
    observer.PatchEvent("Miss");
    EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"A", "B", "C", "B"}));
}

TEST(ObserverTest, CallbacksMayChangeTheHubWhileItFires) {
    EventRecorder recorder;
    Observer observer;
    engine::Subscription later;
    const auto first = observer.RegisterEvent("Hit", [&] {
        recorder.Record("first");
        // Registered before the clear on the next line, so "Later" is wiped too and its callback
        // never records.
        later = observer.RegisterEvent("Later", [&] { recorder.Record("later"); });
        observer.ClearEvents();
    });
    // Registered under the same name but after the clearing callback, so it is dropped in
    // mid-firing and never runs.
    const auto second = observer.RegisterEvent("Hit", [&] { recorder.Record("second"); });
    observer.PatchEvent("Hit");
    observer.PatchEvent("Hit");
    observer.PatchEvent("Later");
    EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"first"}));
    observer.ClearEvents();  // the subscriptions above now outlive their events
}

TEST(AnimationEventTriggerTest, ForwardsClipEventsToTheCallbacksOfTheirName) {
    engine::Engine engine;
    EventRecorder recorder;
    auto* trigger = engine::GameObject::Create("Monster")->AddComponent<AnimationEventTrigger>();
    auto hit = trigger->RegisterEvent("Hit", [&] { recorder.Record("hit"); });
    const auto step = trigger->RegisterEvent("Step", [&] { recorder.Record("step"); });
    trigger->PatchEvent("Hit");
    hit.Reset();
    trigger->PatchEvent("Hit");
    trigger->PatchEvent("Step");
    trigger->ClearEvents();
    trigger->PatchEvent("Step");
    EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"hit", "step"}));
}

}  // namespace
