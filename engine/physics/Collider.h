#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
struct ColliderProxy;

// Base of the shapes the physics world knows. A collider is in the world while it is enabled on an
// active object; its layer is its object's layer. Without a rigid body it is static and follows its
// transform when that moves (checked every physics step). Trigger contacts need a moving side: a rigid
// body (kinematic is enough) or a character controller, on the collider's object or an ancestor.
// Changes to the fields below take effect at the next physics step or cast of a later frame (or at once
// through Physics::SyncTransforms).
class Collider : public Component {
  public:
    static void RegisterType();

    Collider() = default;
    // A copy carries the authored fields; it joins the world when added to an active object.
    Collider(const Collider& other);
    Collider& operator=(const Collider&) = delete;
    ~Collider() override;

    const char* TypeName() const override { return "Collider"; }

    // Sizes a shape can collide with, metres after scale: smaller ones touch nothing, larger ones are
    // beyond the precision of the physics world (the largest authored collider is 8 m).
    static constexpr float kSmallestSize = 0.001f;
    static constexpr float kLargestSize = 10'000.f;

    bool isTrigger = false;  // a trigger volume: reports contacts and blocks nothing
    Vector3 center{0.f};     // centre of the shape in the object's local space (metres, before scale)

    // World box around the shape as the physics world holds it; empty at the object's position when
    // the collider is not in the world.
    Bounds GetBounds() const;
    // The enabled rigid body on this object or the nearest ancestor that has one; null if none.
    Rigidbody* AttachedRigidbody() const;
    // Enabled on an active object, hence seen by casts, triggers and controllers.
    bool IsInWorld() const { return proxy_ != nullptr; }

    // The shape to build, from the authored fields.
    virtual ColliderShape Shape() const = 0;

    // A centre beyond the largest size; each kind adds its sizes (CheckSize).
    std::vector<FieldProblem> ContentProblems() const override;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Adds a problem naming `field` when `value` lies outside kSmallestSize to kLargestSize (NaN included).
    static void CheckSize(std::vector<FieldProblem>& problems, const char* field, float value);

  private:
    friend class PhysicsWorld;
    friend class PhysicsInternals;
    ColliderProxy* proxy_ = nullptr;  // owned by the world
    // While out of the world: the record and Bullet object it last had there, kept so that a collider
    // switched on again (a pooled piece, say) is put back without building anything.
    // Owned by the collider (freed with it); a raw pointer so that the record's type stays private.
    ColliderProxy* parked_ = nullptr;
};

}  // namespace engine
