/*
 * Passes registration, firing and clearing of named events straight to the Observer member, which
 * is where the callbacks are kept.
 */
#include "extension/AnimationEventTrigger.h"

#include "engine/resources/TypeRegistry.h"

namespace VornExtension {

engine::Subscription AnimationEventTrigger::RegisterEvent(const std::string& eventName,
                                                          Observer::Callback callback) {
    return trigger.RegisterEvent(eventName, std::move(callback));
}

void AnimationEventTrigger::PatchEvent(std::string_view eventName) {
    trigger.PatchEvent(eventName);
}

void AnimationEventTrigger::ClearEvents() {
    trigger.ClearEvents();
}

void AnimationEventTrigger::RegisterType() {
    // No fields are listed: callbacks are registered by code at run time, not authored.
    engine::TypeRegistry::Component<AnimationEventTrigger>("AnimationEventTrigger");
}

}  // namespace VornExtension
