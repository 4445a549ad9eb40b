#include "extension/RecylableObject.h"

#include "engine/core/GameObject.h"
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
    StopRoutine(autoRecyle_);
    if (isAutoRecyle) autoRecyle_ = StartRoutine(RecyleAfterLifetime());
}

void RecylableObject::Recyle() {
    if (isInPool_) return;
    PoolObjects::Ins()->Destroy(*this);
    OnRecyle();
}

// Deactivation stops this routine, so an object returned early never inherits the old timer.
engine::Routine RecylableObject::RecyleAfterLifetime() {
    co_await engine::WaitForSeconds{timeAutoRecyle};
    Recyle();
}

void RecylableObject::RegisterType() {
    engine::TypeRegistry::Component<RecylableObject>("RecylableObject")
        .Field("isAutoRecyle", &RecylableObject::isAutoRecyle)
        .Field("timeAutoRecyle", &RecylableObject::timeAutoRecyle)
        .Field("poolName", &RecylableObject::poolName);
}

}  // namespace VornExtension
