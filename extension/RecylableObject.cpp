#include "extension/RecylableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PoolObjects.h"

namespace VornExtension {

RecylableObject::RecylableObject(const RecylableObject& other)
    : engine::Component(other),
      isAutoRecyle(other.isAutoRecyle),
      timeAutoRecyle(other.timeAutoRecyle),
      poolName(other.poolName) {}

const std::string& RecylableObject::PoolName() const {
    return poolName.empty() ? Name() : poolName;
}

void RecylableObject::OnSpawn() {
    autoRecyleArmed_ = false;
    // As a routine would, the lifetime only runs on an object active in the scene.
    if (!isAutoRecyle || !gameObject().ActiveInHierarchy()) return;
    autoRecyleArmed_ = true;
    const engine::Time::Clock& clock = engine::Time::Internal();
    recyleAt_ = clock.gameTime + timeAutoRecyle;
    recyleFrom_ = clock.CurrentFrame();
    PoolObjects::Ins()->WatchLifetime(*this);
}

void RecylableObject::OnDisable() {
    // Only deactivation ends the lifetime; a merely disabled component still goes back when due.
    if (!gameObject().ActiveInHierarchy()) autoRecyleArmed_ = false;
}

void RecylableObject::Recyle() {
    if (isInPool_) return;
    PoolObjects::Ins()->Destroy(*this);
    OnRecyle();
}

void RecylableObject::RegisterType() {
    engine::TypeRegistry::Component<RecylableObject>("RecylableObject")
        .Field("isAutoRecyle", &RecylableObject::isAutoRecyle)
        .Field("timeAutoRecyle", &RecylableObject::timeAutoRecyle)
        .Field("poolName", &RecylableObject::poolName);
}

}  // namespace VornExtension
