#include "extension/AnimationEventTrigger.h"

#include "engine/resources/TypeRegistry.h"

namespace VornExtension {

engine::EventToken AnimationEventTrigger::RegisterEvent(const std::string& eventName,
                                                        Observer::Callback callback) {
    return trigger.RegisterEvent(eventName, std::move(callback));
}

void AnimationEventTrigger::UnregisterEvent(std::string_view eventName, engine::EventToken token) {
    trigger.UnregisterEvent(eventName, token);
}

void AnimationEventTrigger::PatchEvent(std::string_view eventName) {
    trigger.PatchEvent(eventName);
}

void AnimationEventTrigger::ClearEvents() {
    trigger.ClearEvents();
}

void AnimationEventTrigger::RegisterType() {
    engine::TypeRegistry::Component<AnimationEventTrigger>("AnimationEventTrigger");
}

}  // namespace VornExtension
