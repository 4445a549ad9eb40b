/*
 * Fills TypeRegistry with the physics components, binding each field name to a pointer to the
 * member that holds it. The shapes and the controller name Collider as their base, so isTrigger
 * and center are bound once, on Collider, and not again in their own chains. Rigidbody has no base
 * here.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

void RegisterPhysicsTypes() {
    TypeRegistry::Component<Collider>("Collider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center);
    TypeRegistry::Component<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);
    TypeRegistry::Component<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("radius", &SphereCollider::radius);
    TypeRegistry::Component<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    TypeRegistry::Component<MeshCollider>("MeshCollider").Base<Collider>();
    TypeRegistry::Component<CharacterController>("CharacterController")
        .Base<Collider>()
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("minMoveDistance", &CharacterController::minMoveDistance)
        .Field("detectCollisions", &CharacterController::detectCollisions);
    // The four settings bound here are the ones PhysicsWorld compares when it syncs a body's own
    // collider, so a changed value rebuilds the Bullet body. Velocities and pending forces have no
    // binding.
    TypeRegistry::Component<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("freezeRotation", &Rigidbody::freezeRotation);
}

}  // namespace engine
