#pragma once
#include <string>
#include <string_view>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "extension/Observer.h"

namespace VornExtension {

// Sits next to an animator: clip events fire PatchEvent with their name, game code registers by name.
class AnimationEventTrigger : public engine::Component, public engine::IAnimationEventReceiver {
  public:
    static void RegisterType();

    AnimationEventTrigger() = default;
    // A copy starts with no callbacks: they belong to the code that registered them on the original.
    AnimationEventTrigger(const AnimationEventTrigger& other) : engine::Component(other) {}

    const char* TypeName() const override { return "AnimationEventTrigger"; }

    engine::EventToken RegisterEvent(const std::string& eventName, Observer::Callback callback);
    template <class T, class Method>
    void RegisterEvent(const std::string& eventName, T* target, Method method) {
        trigger.RegisterEvent(eventName, target, method);
    }
    void UnregisterEvent(std::string_view eventName, engine::EventToken token);
    template <class T, class Method>
    void UnregisterEvent(std::string_view eventName, T* target, Method method) {
        trigger.UnregisterEvent(eventName, target, method);
    }
    void PatchEvent(std::string_view eventName);
    void ClearEvents();
    // Clip events of the animator on this object.
    void OnAnimationEvent(const std::string& name) override { PatchEvent(name); }

    Observer trigger;
};

}  // namespace VornExtension
