#pragma once
#include <memory>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/ColliderProxy.h"
#include "engine/physics/internal/TriggerDispatcher.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;

namespace engine {

class Component;
class GameObject;
class Rigidbody;

// Bullet's objects and the world's bookkeeping. Only the physics module's sources include this.
struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // Builds the proxy's shape and Bullet object from its collider and adds it to the world.
    void BuildObject(ColliderProxy& proxy);
    // Takes the proxy's Bullet object out of the world and frees it (a body keeps its velocities).
    void TearDown(ColliderProxy& proxy);
    void Rebuild(ColliderProxy& proxy);
    // A proxy kept from the collider's last time in the world still fits it: same shape, kind, layer,
    // scale and attachment, and no body of its own.
    bool CanRestore(const ColliderProxy& proxy) const;
    // Puts such a proxy's Bullet object back into the world at the collider's pose.
    void Restore(ColliderProxy& proxy);
    // Gives a body without one a simulated collider: the first box, sphere or capsule on its object.
    void AttachPrimary(Rigidbody& body);
    // A body or a controller appeared or left: colliders under `root` may now belong to another.
    void RefreshAttachments(const GameObject& root);
    // Brings the proxy up to date with its collider's fields and transform.
    void SyncProxy(ColliderProxy& proxy);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<std::unique_ptr<ColliderProxy>> proxies;
    std::vector<Rigidbody*> bodies;
    TriggerDispatcher triggers;
    // A body or controller on its way out, which no longer holds colliders together.
    const Component* leaving = nullptr;
    long long syncedFrame = -1;
    bool dirty = true;
    bool installed = false;
};

}  // namespace engine
