#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "extension/AnimationEventTrigger.h"
#include "extension/Observer.h"
#include "tests/support/EventRecorder.h"

using VornExtension::AnimationEventTrigger;
using VornExtension::Observer;

namespace {

struct Listener {
    EventRecorder* recorder;
    void OnHit() { recorder->Record("listener"); }
};

TEST(ObserverTest, UnregisteredCallbackNoLongerRunsAndUnknownNamesAreIgnored) {
    EventRecorder recorder;
    Observer observer;
    const auto a = observer.RegisterEvent("Hit", [&] { recorder.Record("A"); });
    observer.RegisterEvent("Hit", [&] { recorder.Record("B"); });
    observer.RegisterEvent("Hit", [&] { recorder.Record("C"); });
    observer.UnregisterEvent("Hit", a);
    observer.UnregisterEvent("Never", a);
    observer.PatchEvent("Hit");
    observer.PatchEvent("Miss");
    EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"B", "C"}));
}

TEST(ObserverTest, MethodsUnregisterByTheirObjectAndMethod) {
    EventRecorder recorder;
    Listener first{&recorder};
    Listener second{&recorder};
    Observer observer;
    observer.RegisterEvent("Hit", &first, &Listener::OnHit);
    observer.RegisterEvent("Hit", &second, &Listener::OnHit);
    observer.UnregisterEvent("Hit", &first, &Listener::OnHit);
    observer.PatchEvent("Hit");
    EXPECT_EQ(recorder.Events().size(), 1u);

    observer.UnregisterEvent("Hit", &second, &Listener::OnHit);
    observer.PatchEvent("Hit");
    EXPECT_EQ(recorder.Events().size(), 1u) << "an emptied name stays registered and does nothing";
}

TEST(ObserverTest, CallbacksMayChangeTheHubWhileItFires) {
    EventRecorder recorder;
    Observer observer;
    observer.RegisterEvent("Hit", [&] {
        recorder.Record("first");
        observer.RegisterEvent("Later", [&] { recorder.Record("later"); });
        observer.ClearEvents();
    });
    observer.RegisterEvent("Hit", [&] { recorder.Record("second"); });
    observer.PatchEvent("Hit");
    observer.PatchEvent("Hit");
    observer.PatchEvent("Later");
    EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"first"}));
}

TEST(AnimationEventTriggerTest, ForwardsClipEventsToTheCallbacksOfTheirName) {
    engine::Engine engine;
    EventRecorder recorder;
    auto* trigger = engine::GameObject::Create("Monster")->AddComponent<AnimationEventTrigger>();
    const auto token = trigger->RegisterEvent("Hit", [&] { recorder.Record("hit"); });
    trigger->RegisterEvent("Step", [&] { recorder.Record("step"); });
    trigger->PatchEvent("Hit");
    trigger->UnregisterEvent("Hit", token);
    trigger->PatchEvent("Hit");
    trigger->PatchEvent("Step");
    trigger->ClearEvents();
    trigger->PatchEvent("Step");
    EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"hit", "step"}));
}

}  // namespace
