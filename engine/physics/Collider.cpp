#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderProxy.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), center(other.center) {}

Collider::~Collider() {
    if (proxy_)
        if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Remove(*this, false);
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Remove(*this);
}

Bounds Collider::GetBounds() const {
    if (!proxy_) return Bounds{transform().Position(), Vector3(0.f)};
    btVector3 min;
    btVector3 max;
    proxy_->object->getCollisionShape()->getAabb(proxy_->object->getWorldTransform(), min, max);
    return Bounds{FromBullet((min + max) * 0.5f), FromBullet((max - min) * 0.5f)};
}

Rigidbody* Collider::AttachedRigidbody() const {
    for (Transform* t = &transform(); t; t = t->Parent())
        if (auto* body = t->gameObject().GetComponent<Rigidbody>(); body && body->IsActiveAndEnabled())
            return body;
    return nullptr;
}

void Collider::RegisterType() {
    TypeRegistry::Component<Collider>("Collider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center);
}

}  // namespace engine
