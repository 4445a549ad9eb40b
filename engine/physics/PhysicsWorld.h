#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Engine;
class Rigidbody;

// The physics world of one engine run, over Bullet: colliders, bodies, the layer filter and the trigger
// pairs. The components and Physics reach it; the game uses Physics and the components only.
class PhysicsWorld {
  public:
    // Order of the physics step among the FixedStep hooks: after the hooks of lower order, so that
    // physics-step tweens move kinematic platforms before the step sees them.
    static constexpr int StepHookOrder = 100;

    // Runs the physics step (sync, simulation, trigger callbacks) in every fixed step of `engine`.
    static void Install(Engine& engine);
    // The world of the running engine, made on first use; it goes away when the engine shuts down.
    static PhysicsWorld& Current();
    // The world if one was made, else null.
    static PhysicsWorld* Existing();

    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // One physics step of `dt` game seconds: kinematic moves, sync, simulation, dynamic bodies written
    // back to their transforms, then trigger enter/stay/exit callbacks.
    void Step(float dt);
    // Brings every collider up to date with its fields and transform.
    void SyncTransforms();
    // SyncTransforms unless it already ran this frame with no collider joining since.
    void SyncIfStale();
    // Brings one collider up to date (a controller before it moves).
    void Sync(Collider& collider);

    void Add(Collider& collider);
    // Takes the collider out, ending its trigger pairs with exit calls unless `notify` is false.
    void Remove(Collider& collider, bool notify = true);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    Vector3 Gravity() const;
    void SetGravity(const Vector3& gravity);
    // Re-filters every pair after the layer-collision matrix changed.
    void RefreshFilters();

  private:
    // The Bullet side (internal/PhysicsWorldImpl.h), which the module's sources reach through
    // PhysicsInternals.
    friend class PhysicsInternals;
    struct Impl;

    PhysicsWorld();

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
