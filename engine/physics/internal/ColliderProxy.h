#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

class btCollisionObject;
class btCollisionShape;
class btTriangleIndexVertexArray;

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// How a collider's Bullet object moves. Static: nothing but its own transform moves it, and it sleeps
// between moves. Moving: a controller, a kinematic body or anything attached to a body, awake every step.
// Dynamic: simulated.
enum class Mobility : uint8_t { Static, Moving, Dynamic };

// The world's record of one collider in it: its Bullet object and shape, and what they were built from,
// so each sync can tell what changed. Owned by the world; the Bullet object's user pointer points here.
struct ColliderProxy {
    ColliderProxy();
    ~ColliderProxy();

    Collider* collider = nullptr;
    Rigidbody* body = nullptr;  // set when the object is that body's simulated btRigidBody
    size_t index = 0;           // in the world's list

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    // Meshes: the triangle data Bullet reads, owned here so edits to the collider cannot pull it away.
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<float> meshVertices;
    std::vector<int> meshIndices;
    // Controllers: the capsule grown by the skin, swept by moves, and an object carrying it for
    // contact tests (never added to the world).
    std::unique_ptr<btCollisionShape> sweepShape;
    std::unique_ptr<btCollisionObject> sweepObject;

    // What the object was built from.
    ColliderShape built;
    Vector3 builtScale{1.f};
    Matrix4 matrix{1.f};  // the transform's world matrix at the last sync
    Transform* parent = nullptr;
    int layer = 0;
    bool trigger = false;
    bool controller = false;
    bool solid = true;     // blocks bodies and controllers (not a trigger, not a see-through controller)
    int attachedBody = 0;  // instance id of the body or controller that moves it, 0 when static
    Mobility mobility = Mobility::Static;
    // Bodies: the authored settings the btRigidBody was built with.
    bool builtKinematic = false;
    bool builtGravity = true;
    bool builtFreeze = false;
    float builtMass = 1.f;
};

}  // namespace engine
