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

    engine::Subscription RegisterEvent(const std::string& eventName, Observer::Callback callback);
    void PatchEvent(std::string_view eventName);
    void ClearEvents();
    // Clip events of the animator on this object.
    void OnAnimationEvent(const std::string& name) override { PatchEvent(name); }

    Observer trigger;
};

}  // namespace VornExtension
