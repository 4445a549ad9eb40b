/*
 * Forwards a component's questions to its game object, passes enable changes to ComponentLifecycle
 * and hands routines to the current engine.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// The owning object and the destroying state are not taken from the source, only the enabled flag.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

// Needs an owning object, as do Name and CompareTag.
Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::Name() const {
    return gameObject_->Name();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so a change made on an inactive object is remembered without any
    // lifecycle call.
    if (!gameObject_ || !gameObject_->ActiveInHierarchy() || destroying_) return;
    if (enabled) {
        ComponentLifecycle::Activate(*this);
    } else {
        ComponentLifecycle::Disable(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy() && !destroying_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->ActiveInHierarchy() || destroying_) {
        Log::Error(std::string("A routine could not start: the object '") +
                   (gameObject_ ? gameObject_->Name() : std::string("?")) + "' is inactive");
        return {};
    }
    // The routine is started under this component, which is how StopAllRoutines finds it.
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    Engine::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    Engine::Current().Routines().StopAll(this);
}

}  // namespace engine
