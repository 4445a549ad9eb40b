/*
 * Keeps a body's settings and velocities and records what callers ask of it for the physics world,
 * which it enters when enabled and leaves when disabled. Forces, impulses and moves are only
 * stored here, while a velocity set on a dynamic body reaches Bullet at once.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderProxy.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

// The simulated Bullet body behind a rigid body, when it has one.
btRigidBody* BodyOf(ColliderProxy* primary) {
    return primary ? btRigidBody::upcast(primary->object.get()) : nullptr;
}

}  // namespace

// The getters give a simulated source's current velocities. The world link, pending forces and
// pending moves are not copied and start at their defaults.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      isKinematic(other.isKinematic),
      useGravity(other.useGravity),
      freezeRotation(other.freezeRotation),
      velocity_(other.Velocity()),
      angularVelocity_(other.AngularVelocity()) {}

Rigidbody::~Rigidbody() {
    // Existing makes no world, unlike Current, so a late destruction cannot bring one back.
    if (inWorld_)
        if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Remove(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Remove(*this);
}

Vector3 Rigidbody::Velocity() const {
    if (const btRigidBody* body = BodyOf(primary_)) return FromBullet(body->getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    velocity_ = velocity;
    // A kinematic body only has the value stored. A sleeping dynamic body must be woken, as a new
    // velocity alone does not do it.
    if (btRigidBody* body = BodyOf(primary_); body && !body->isStaticOrKinematicObject()) {
        body->setLinearVelocity(ToBullet(velocity));
        body->activate(true);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    if (const btRigidBody* body = BodyOf(primary_)) return FromBullet(body->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    angularVelocity_ = velocity;
    if (btRigidBody* body = BodyOf(primary_); body && !body->isStaticOrKinematicObject()) {
        body->setAngularVelocity(ToBullet(velocity));
        body->activate(true);
    }
}

void Rigidbody::AddForce(const Vector3& force) {
    // Calls add up: 3 N and then 4 N along one axis leave 7 N pending.
    pendingForce_ += force;
}

void Rigidbody::AddImpulse(const Vector3& impulse) {
    pendingImpulse_ += impulse;
}

void Rigidbody::MovePosition(const Vector3& position) {
    // The last call wins, and position and rotation have separate flags so either can move alone.
    hasMovePosition_ = true;
    movePosition_ = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    hasMoveRotation_ = true;
    moveRotation_ = glm::normalize(rotation);
}

void Rigidbody::RegisterType() {
    TypeRegistry::Component<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("freezeRotation", &Rigidbody::freezeRotation);
}

}  // namespace engine
