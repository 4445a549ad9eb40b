#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct ColliderProxy;

// How the physics module's own sources reach what the public PhysicsWorld and Collider keep to
// themselves: the Bullet side of the world and each collider's record in it.
class PhysicsInternals {
  public:
    static PhysicsWorld::Impl& Of(PhysicsWorld& world) { return *world.impl_; }
    static ColliderProxy* ProxyOf(const Collider& collider) { return collider.proxy_; }
};

}  // namespace engine
