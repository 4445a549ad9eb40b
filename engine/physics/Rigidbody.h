#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct ColliderProxy;

// Makes the object's collider a body. Dynamic bodies are simulated (gravity, forces, contacts) and write
// their pose back to the transform after each physics step; kinematic bodies follow their transform
// (tweens, MovePosition) and push dynamic bodies. The simulated shape is the first box, sphere or capsule
// collider on the same object; other colliders of the object and colliders of its children move with it
// and count as part of the body for triggers. The authored fields take effect at the next physics step.
class Rigidbody final : public Component {
  public:
    static void RegisterType();

    Rigidbody() = default;
    // A copy carries the authored fields and the velocities.
    Rigidbody(const Rigidbody& other);
    Rigidbody& operator=(const Rigidbody&) = delete;
    ~Rigidbody() override;

    const char* TypeName() const override { return "Rigidbody"; }

    float mass = 1.f;          // kilograms, above 0
    bool isKinematic = false;  // moved by its transform, not by forces
    bool useGravity = true;
    bool freezeRotation = false;  // contacts do not turn it

    Vector3 Velocity() const;  // metres per second
    void SetVelocity(const Vector3& velocity);
    Vector3 AngularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& velocity);
    // Newtons, acting during the next physics step.
    void AddForce(const Vector3& force);
    // Newton-seconds, changing the velocity at the next physics step.
    void AddImpulse(const Vector3& impulse);
    // Kinematic bodies: reach this pose during the next physics step (moving, not teleporting).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;

    ColliderProxy* primary_ = nullptr;  // the collider whose object is the simulated body
    bool inWorld_ = false;
    Vector3 velocity_{0.f};
    Vector3 angularVelocity_{0.f};
    Vector3 pendingForce_{0.f};
    Vector3 pendingImpulse_{0.f};
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vector3 movePosition_{0.f};
    Quaternion moveRotation_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace engine
