/*
 * Moves a collider in and out of the physics world and checks its authored values. Enabling hands
 * the collider to the world; disabling or destroying it takes it out. The world's record hangs on
 * proxy_, and the bounds are read from the Bullet object in that record, so they show the state
 * the world last took over rather than the current fields.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>
#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderProxy.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

// proxy_ and parked_ keep their null defaults, so two colliders never share a record or delete the
// same one.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), center(other.center) {}

Collider::~Collider() {
    if (proxy_)
        if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Remove(*this, false);
    delete parked_;
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Remove(*this);
}

std::vector<FieldProblem> Collider::ContentProblems() const {
    std::vector<FieldProblem> problems;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(center[axis]) <= kLargestSize) continue;  // false for NaN too
        problems.push_back(
            {"center", fmt::format("the centre must lie within {} m of the object; got [{}, {}, {}]",
                                   kLargestSize, center.x, center.y, center.z)});
        // The message already prints all three axes, so one problem is enough.
        break;
    }
    return problems;
}

void Collider::CheckSize(std::vector<FieldProblem>& problems, const char* field, float value) {
    if (value >= kSmallestSize && value <= kLargestSize) return;
    problems.push_back({field, fmt::format("{} m cannot collide: give a size from {} to {} m", value,
                                           kSmallestSize, kLargestSize)});
}

Bounds Collider::GetBounds() const {
    if (!proxy_) return Bounds{transform().Position(), Vector3(0.f)};
    btVector3 min;
    btVector3 max;
    proxy_->object->getCollisionShape()->getAabb(proxy_->object->getWorldTransform(), min, max);
    // Corners become centre and half size: 1 and 5 on an axis give 3 and 2.
    return Bounds{FromBullet((min + max) * 0.5f), FromBullet((max - min) * 0.5f)};
}

Rigidbody* Collider::AttachedRigidbody() const {
    // A disabled body does not end the search; the walk goes on to the parents.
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
