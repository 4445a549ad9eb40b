/*
 * Mirrors the engine's colliders and rigid bodies into a Bullet world and carries the simulated
 * poses back to the transforms. An added collider gets a ColliderProxy, which owns its Bullet
 * object and a copy of the settings that object was built from; SyncProxy compares the copy with
 * the live component and then moves or rebuilds the object. Step applies requested moves, syncs,
 * hands over forces, simulates, writes poses back and then gathers trigger contacts. The dirty
 * flag and the synced frame number show when a query needs a fresh sync.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <btBulletDynamicsCommon.h>
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"
#include "engine/physics/internal/ShapeBuilder.h"

namespace engine {

namespace {

std::unique_ptr<PhysicsWorld>& Slot() {
    static Static<std::unique_ptr<PhysicsWorld>> world;
    return *world;
}

// Relies on BuildObject storing the proxy as the object's user pointer before the object joins the
// world, because the pair filter can run during that very add.
const ColliderProxy* ProxyOfObject(const btBroadphaseProxy* handle) {
    const auto* object = static_cast<const btCollisionObject*>(handle->m_clientObject);
    return static_cast<const ColliderProxy*>(object->getUserPointer());
}

// Which pairs the broadphase hands to the narrowphase: pairs that can make a trigger contact (a trigger
// and a moving side) and pairs a dynamic body must bounce off. Static-static pairs, parts of one body
// and ignored layer pairs never get that far.
bool ShouldPair(const ColliderProxy& a, const ColliderProxy& b) {
    // 0 means no body, so two static colliders must not be taken for parts of one body.
    if (a.attachedBody != 0 && a.attachedBody == b.attachedBody) return false;
    if (&a.collider->gameObject() == &b.collider->gameObject()) return false;
    if (Physics::GetIgnoreLayerCollision(a.layer, b.layer)) return false;
    // One moving side is enough for a trigger: a kinematic body entering a static trigger pairs, a
    // static trigger against a wall does not.
    if (a.trigger || b.trigger) return a.attachedBody != 0 || b.attachedBody != 0;
    return (a.mobility == Mobility::Dynamic && b.solid) || (b.mobility == Mobility::Dynamic && a.solid);
}

class PairFilter final : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const ColliderProxy* a = ProxyOfObject(proxy0);
        const ColliderProxy* b = ProxyOfObject(proxy1);
        return a && b && ShouldPair(*a, *b);
    }
};

// Column lengths carry no sign, so a mirrored scale of -2 reads as 2.
Vector3 ScaleOf(const Matrix4& m) {
    return {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
}

// The tolerance is relative above 1 and fixed below it: a scale of 100 may drift by 0.001, a scale
// of 0.5 by 0.00001. Without it, rounding in the matrix of a turning object would look like a new
// scale and rebuild its shape.
bool SameScale(const Vector3& a, const Vector3& b) {
    const Vector3 d = glm::abs(a - b);
    return d.x <= 1e-5f * std::max(1.f, std::abs(a.x)) && d.y <= 1e-5f * std::max(1.f, std::abs(a.y)) &&
           d.z <= 1e-5f * std::max(1.f, std::abs(a.z));
}

// The instance id of the enabled rigid body or controller nearest up the hierarchy, 0 if none.
// `leaving` is one that is being disabled or destroyed and no longer counts.
int AttachedBodyOf(const Collider& collider, const Component* leaving) {
    // The walk starts at the collider's own object, so a body there wins over one on a parent, and
    // a controller finds itself.
    for (const Transform* t = &collider.transform(); t; t = t->Parent()) {
        for (const auto& component : t->gameObject().Components()) {
            if (component.get() == leaving || !component->IsActiveAndEnabled()) continue;
            if (dynamic_cast<const Rigidbody*>(component.get()) ||
                dynamic_cast<const CharacterController*>(component.get()))
                return component->GetInstanceID();
        }
    }
    return 0;
}

// A box, sphere or capsule on the object can carry the body's simulation; meshes and controllers cannot.
bool CanCarryBody(const Collider& collider) {
    const ColliderShapeKind kind = collider.Shape().kind;
    return kind != ColliderShapeKind::Mesh && kind != ColliderShapeKind::Controller;
}

// World pose of the shape: the collider's centre, turned with the object (controllers stay upright).
btTransform PoseOf(const ColliderProxy& proxy) {
    // Reads proxy.matrix rather than the live matrix, so callers store the current one first.
    const Collider& collider = *proxy.collider;
    const Transform& transform = collider.transform();
    // A controller's centre is added in world axes and unscaled: with a centre of (0, 1, 0) and a
    // scale of 2 it sits 1 above the object, where another collider would sit 2 above.
    if (proxy.controller) return ToBullet(transform.Position() + collider.center, IdentityRotation);
    const Vector3 origin = Vector3(proxy.matrix * Vector4(collider.center, 1.f));
    return ToBullet(origin, transform.Rotation());
}

void ConfigureBody(btRigidBody& body, const Rigidbody& settings, Mobility mobility) {
    if (mobility == Mobility::Dynamic) {
        float mass = settings.mass;
        // Written as a negated comparison so that NaN is caught too; the second test catches
        // infinity.
        if (!(mass > 0.f) || !std::isfinite(mass)) {
            Log::Error(fmt::format("Rigidbody on '{}': mass {} must be above 0; simulated with 1 kg",
                                   settings.gameObject().Path(), mass));
            mass = 1.f;
        }
        btVector3 inertia(0.f, 0.f, 0.f);
        // Zero inertia is Bullet's way of saying the body cannot be turned, which is what
        // freezeRotation needs.
        if (!settings.freezeRotation) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.setAngularFactor(settings.freezeRotation ? 0.f : 1.f);
        // Fast bodies (bullets) would pass through thin walls in one step without a swept test.
        btVector3 centre;
        btScalar radius = 0.f;
        body.getCollisionShape()->getBoundingSphere(centre, radius);
        // With a bounding radius of 0.5, the swept test starts once a step moves the body more
        // than 0.25, and it sweeps a sphere of radius 0.2, small enough to stay inside the
        // bounding sphere.
        body.setCcdMotionThreshold(radius * 0.5f);
        body.setCcdSweptSphereRadius(radius * 0.4f);
    } else {
        body.setMassProps(0.f, btVector3(0.f, 0.f, 0.f));
    }
    if (settings.useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    } else {
        // The flag must be set before the body is added, since addRigidBody otherwise gives it the
        // world's gravity. It also keeps later changes of world gravity away from this body.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0.f, 0.f, 0.f));
    }
}

}  // namespace

// The Bullet world holds plain pointers to the dispatcher, broadphase, solver and configuration,
// so these have to outlive it.
PhysicsWorld::Impl::Impl()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get())),
      filter(std::make_unique<PairFilter>()) {
    world->setGravity(btVector3(0.f, -9.81f, 0.f));
    // Static objects are re-bounded by the sync when they move; the step only re-bounds the others.
    world->setForceUpdateAllAabbs(false);
    // With a callback set, the pair cache asks it instead of comparing groups and masks, so the
    // default group and mask given when objects are added do not decide pairs.
    world->getPairCache()->setOverlapFilterCallback(filter.get());
}

PhysicsWorld::Impl::~Impl() = default;

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

// Colliders and bodies can outlive the world. Their links back are cleared here, so a later Remove
// returns early instead of following a dead proxy.
PhysicsWorld::~PhysicsWorld() {
    Impl& s = *impl_;
    s.triggers.Clear();
    for (auto& proxy : s.proxies) {
        proxy->collider->proxy_ = nullptr;
        s.world->removeCollisionObject(proxy->object.get());
    }
    for (Rigidbody* body : s.bodies) {
        body->primary_ = nullptr;
        body->inWorld_ = false;
    }
}

void PhysicsWorld::Install(Engine& engine) {
    PhysicsWorld& world = Current();
    if (world.impl_->installed) return;
    // The flag lives in the world, so a second Install on the same world does not step it twice.
    world.impl_->installed = true;
    engine.AddHook(
        FramePhase::FixedStep,
        [] {
            // Looks the world up at each step instead of capturing it, so the hook does nothing
            // once the world is gone and does not create a new one.
            if (PhysicsWorld* current = Existing()) current->Step(Time::FixedDeltaTime());
        },
        StepHookOrder);
}

PhysicsWorld& PhysicsWorld::Current() {
    auto& slot = Slot();
    if (!slot) slot.reset(new PhysicsWorld());
    return *slot;
}

PhysicsWorld* PhysicsWorld::Existing() {
    return Slot().get();
}

// Expects proxy.body to be decided already and any old object torn down. The values stored first
// are the snapshot that SyncProxy and CanRestore compare against later, and the matrix has to be
// stored before PoseOf uses it.
void PhysicsWorld::Impl::BuildObject(ColliderProxy& proxy) {
    Collider& collider = *proxy.collider;
    proxy.built = collider.Shape();
    proxy.matrix = collider.transform().LocalToWorldMatrix();
    proxy.builtScale = ScaleOf(proxy.matrix);
    proxy.parent = collider.transform().Parent();
    proxy.layer = collider.gameObject().Layer();
    proxy.controller = proxy.built.kind == ColliderShapeKind::Controller;
    proxy.trigger = collider.isTrigger && !proxy.controller;
    proxy.attachedBody = AttachedBodyOf(collider, leaving);
    const bool seeThrough =
        proxy.controller && !static_cast<const CharacterController&>(collider).detectCollisions;
    proxy.solid = !proxy.trigger && !seeThrough;
    // A collider that carries the body takes the body's own kind, one that only follows a body or
    // controller is Moving, and the rest are Static. For a dynamic body with a sphere on its
    // object and a box on a child, the sphere is Dynamic and the box Moving.
    if (proxy.body) {
        proxy.mobility = proxy.body->isKinematic ? Mobility::Moving : Mobility::Dynamic;
    } else {
        proxy.mobility = proxy.attachedBody != 0 ? Mobility::Moving : Mobility::Static;
    }

    ShapeBuilder::Build(proxy, proxy.built, proxy.builtScale);
    const btTransform pose = PoseOf(proxy);
    btRigidBody* rigid = nullptr;
    if (const Rigidbody* settings = proxy.body) {
        proxy.builtKinematic = settings->isKinematic;
        proxy.builtGravity = settings->useGravity;
        proxy.builtMass = settings->mass;
        proxy.builtFreeze = settings->freezeRotation;
        // Mass starts at 0 and is set by ConfigureBody. There is no motion state, so poses are
        // written to and read from the object directly.
        btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, proxy.shape.get());
        auto body = std::make_unique<btRigidBody>(info);
        rigid = body.get();
        ConfigureBody(*rigid, *proxy.body, proxy.mobility);
        // The velocities come from the component, where TearDown saved them, so a rebuild in
        // flight does not stop the body.
        rigid->setLinearVelocity(ToBullet(proxy.body->velocity_));
        rigid->setAngularVelocity(ToBullet(proxy.body->angularVelocity_));
        proxy.object = std::move(body);
    } else {
        proxy.object = std::make_unique<btCollisionObject>();
        proxy.object->setCollisionShape(proxy.shape.get());
    }
    btCollisionObject& object = *proxy.object;
    object.setWorldTransform(pose);
    object.setInterpolationWorldTransform(pose);
    object.setUserPointer(&proxy);
    // Bullet keeps the inverse inertia in world axes, and setting the transform does not refresh
    // it.
    if (rigid) rigid->updateInertiaTensor();
    // Bullet marks new plain objects and bodies of zero mass as static. The marks are cleared and
    // set again from mobility before the add, because addRigidBody reads them to decide on
    // gravity.
    int flags = object.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (proxy.mobility == Mobility::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (proxy.mobility == Mobility::Moving) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (!proxy.solid) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    if (rigid) {
        world->addRigidBody(rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else {
        world->addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
    // Static objects sleep so that static-static pairs cost nothing; everything else stays awake, so a
    // body at rest still reports its trigger contacts.
    if (proxy.mobility == Mobility::Static) {
        object.forceActivationState(ISLAND_SLEEPING);
    } else {
        object.forceActivationState(DISABLE_DEACTIVATION);
    }
}

// Does nothing on a proxy without an object, so a fresh proxy can be passed. Velocities are saved
// only for a dynamic body, and that needs proxy.body to be still set.
void PhysicsWorld::Impl::TearDown(ColliderProxy& proxy) {
    if (!proxy.object) return;
    if (proxy.body && proxy.mobility == Mobility::Dynamic) {
        const auto* rigid = btRigidBody::upcast(proxy.object.get());
        proxy.body->velocity_ = FromBullet(rigid->getLinearVelocity());
        proxy.body->angularVelocity_ = FromBullet(rigid->getAngularVelocity());
    }
    // A parked object is out of the world already.
    if (proxy.object->getBroadphaseHandle()) world->removeCollisionObject(proxy.object.get());
    // The object points at its shape, so it is released first.
    proxy.object.reset();
    proxy.sweepObject.reset();
    proxy.shape.reset();
    proxy.sweepShape.reset();
    proxy.meshArray.reset();
}

void PhysicsWorld::Impl::Rebuild(ColliderProxy& proxy) {
    TearDown(proxy);
    BuildObject(proxy);
}

// Tells whether a parked object still fits its collider, whose settings may have changed while it
// was off. Bodies and controllers are refused outright. Position and parent are not compared,
// because Restore reads them afresh.
bool PhysicsWorld::Impl::CanRestore(const ColliderProxy& proxy) const {
    const Collider& collider = *proxy.collider;
    if (!proxy.object || proxy.body || proxy.controller) return false;
    return collider.Shape() == proxy.built && collider.isTrigger == proxy.trigger &&
           collider.gameObject().Layer() == proxy.layer &&
           AttachedBodyOf(collider, leaving) == proxy.attachedBody &&
           SameScale(ScaleOf(collider.transform().LocalToWorldMatrix()), proxy.builtScale);
}

void PhysicsWorld::Impl::Restore(ColliderProxy& proxy) {
    const Transform& transform = proxy.collider->transform();
    proxy.matrix = transform.LocalToWorldMatrix();
    proxy.parent = transform.Parent();
    const btTransform pose = PoseOf(proxy);
    btCollisionObject& object = *proxy.object;
    object.setWorldTransform(pose);
    object.setInterpolationWorldTransform(pose);
    // Its flags and filter are those it was built with, which CanRestore found unchanged.
    world->addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (proxy.mobility == Mobility::Static) {
        object.forceActivationState(ISLAND_SLEEPING);
    } else {
        object.forceActivationState(DISABLE_DEACTIVATION);
    }
}

// Gives the body the first suitable collider on its own object, in component order, and rebuilds
// that collider as a rigid body. If none is found, primary_ stays null and Step moves the body by
// hand.
void PhysicsWorld::Impl::AttachPrimary(Rigidbody& body) {
    if (body.primary_) return;
    for (const auto& component : body.gameObject().Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider) continue;
        ColliderProxy* proxy = collider->proxy_;
        if (!proxy || proxy->body || !CanCarryBody(*collider)) continue;
        proxy->body = &body;
        body.primary_ = proxy;
        Rebuild(*proxy);
        return;
    }
}

// Run after a body or controller comes or goes. AttachedBodyOf only looks upwards, so only
// colliders under root can get a different answer, and only those that do are rebuilt.
void PhysicsWorld::Impl::RefreshAttachments(const GameObject& root) {
    for (auto& proxy : proxies) {
        const Transform& transform = proxy->collider->transform();
        if (!transform.IsChildOf(root.transform())) continue;
        if (AttachedBodyOf(*proxy->collider, leaving) != proxy->attachedBody) Rebuild(*proxy);
    }
}

// Ends in one of three ways: a rebuild when something baked into the object changed, a new pose
// when only position or rotation changed, or nothing.
void PhysicsWorld::Impl::SyncProxy(ColliderProxy& proxy) {
    Collider& collider = *proxy.collider;
    const Transform& transform = collider.transform();
    const Matrix4 matrix = transform.LocalToWorldMatrix();
    const bool moved = matrix != proxy.matrix;
    bool rebuild = collider.Shape() != proxy.built ||
                   (collider.isTrigger && !proxy.controller) != proxy.trigger ||
                   collider.gameObject().Layer() != proxy.layer;
    if (proxy.controller) {
        const bool seeThrough = !static_cast<const CharacterController&>(collider).detectCollisions;
        // For a controller, solid was stored as the opposite of seeThrough, so finding them equal
        // means detectCollisions has been switched since the build.
        rebuild = rebuild || seeThrough == proxy.solid;
    }
    if (transform.Parent() != proxy.parent) {
        proxy.parent = transform.Parent();
        rebuild = rebuild || AttachedBodyOf(collider, leaving) != proxy.attachedBody;
    }
    if (const Rigidbody* body = proxy.body) {
        rebuild = rebuild || body->isKinematic != proxy.builtKinematic ||
                  body->useGravity != proxy.builtGravity || body->mass != proxy.builtMass ||
                  body->freezeRotation != proxy.builtFreeze;
    }
    // Scale is built into the shape, so a new scale cannot be handled by moving the object.
    if (moved && !rebuild) rebuild = !SameScale(ScaleOf(matrix), proxy.builtScale);
    if (rebuild) {
        Rebuild(proxy);
        return;
    }
    if (!moved) return;
    proxy.matrix = matrix;
    const btTransform pose = PoseOf(proxy);
    btCollisionObject& object = *proxy.object;
    object.setWorldTransform(pose);
    // A kinematic body keeps its old interpolation pose on purpose: Bullet works out its velocity
    // from the difference between the two, so it can push what it hits.
    if (proxy.mobility == Mobility::Dynamic) {
        // Moved by the game: a teleport, not a motion.
        object.setInterpolationWorldTransform(pose);
        object.activate(true);
    }
    // The step leaves static bounds alone, and queries may come before the next step, so the new
    // bounds have to be written here.
    world->updateSingleAabb(&object);
}

void PhysicsWorld::Add(Collider& collider) {
    Impl& s = *impl_;
    if (collider.proxy_) return;
    // Takes back the proxy that Remove parked, if there is one; clearing the pointer leaves a
    // single owner.
    std::unique_ptr<ColliderProxy> owned(std::exchange(collider.parked_, nullptr));
    if (!owned) owned = std::make_unique<ColliderProxy>();
    ColliderProxy& proxy = *owned;
    proxy.collider = &collider;
    // The index must match the proxy's place in the list, since Remove uses it to find the slot
    // without a search.
    proxy.index = s.proxies.size();
    s.proxies.push_back(std::move(owned));
    collider.proxy_ = &proxy;
    // A body that has not joined the world yet is passed over; its own Add picks a collider
    // through AttachPrimary. The link is made before BuildObject, which chooses between a rigid
    // body and a plain object by it.
    if (auto* body = collider.gameObject().GetComponent<Rigidbody>(); body && body->inWorld_) {
        if (!body->primary_ && CanCarryBody(collider)) {
            proxy.body = body;
            body->primary_ = &proxy;
        } else if (collider.Shape().kind == ColliderShapeKind::Mesh && !body->isKinematic) {
            Log::Error(
                fmt::format("MeshCollider on '{}' cannot be simulated by its dynamic Rigidbody; it only "
                            "follows the object. Give the body a box, sphere or capsule collider",
                            collider.gameObject().Path()));
        }
    }
    if (s.CanRestore(proxy)) {
        s.Restore(proxy);
    } else {
        // A parked proxy that no longer fits still holds its old object and shape.
        s.TearDown(proxy);
        s.BuildObject(proxy);
    }
    // A controller counts as an attached body, so colliders below it may now belong to it.
    if (proxy.controller) s.RefreshAttachments(collider.gameObject());
    s.dirty = true;
}

void PhysicsWorld::Remove(Collider& collider, bool notify) {
    Impl& s = *impl_;
    ColliderProxy* proxy = collider.proxy_;
    if (!proxy) return;
    // Done while the proxy is still whole, because callbacks can run here and change this
    // collider.
    s.triggers.Forget(collider, notify);
    // A callback may have re-enabled and removed it already.
    if (collider.proxy_ != proxy) return;
    // Copied now because the proxy may be freed by the time the list is repaired below.
    Rigidbody* body = proxy->body;
    const bool controller = proxy->controller;
    // A plain collider that is only switched off keeps its Bullet object for the next time it is on.
    const bool park = notify && !body && !controller && proxy->object;
    if (park) {
        s.world->removeCollisionObject(proxy->object.get());
    } else {
        s.TearDown(*proxy);
    }
    collider.proxy_ = nullptr;
    const size_t index = proxy->index;
    if (park) collider.parked_ = s.proxies[index].release();
    // The last proxy fills the gap: removing index 1 of four moves the one at 3 to 1 and corrects
    // its index, so removal costs the same however long the list is.
    if (index + 1 != s.proxies.size()) {
        s.proxies[index] = std::move(s.proxies.back());
        s.proxies[index]->index = index;
    }
    s.proxies.pop_back();
    // Another collider on the same object may take over the body. The removed one cannot be picked
    // again, as its proxy_ is already null, and the velocities saved by TearDown carry on in the
    // new object.
    if (body) {
        body->primary_ = nullptr;
        s.AttachPrimary(*body);
    }
    if (controller) {
        // The controller may still report itself enabled at this point, so it is named as leaving
        // to keep AttachedBodyOf from finding it.
        s.leaving = &collider;
        s.RefreshAttachments(collider.gameObject());
        s.leaving = nullptr;
    }
    s.dirty = true;
}

void PhysicsWorld::Add(Rigidbody& body) {
    Impl& s = *impl_;
    if (body.inWorld_) return;
    body.inWorld_ = true;
    s.bodies.push_back(&body);
    // The body's own collider is settled first; the refresh then rebuilds other colliders below
    // whose nearest body has changed.
    s.AttachPrimary(body);
    s.RefreshAttachments(body.gameObject());
    s.dirty = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    Impl& s = *impl_;
    if (!body.inWorld_) return;
    body.inWorld_ = false;
    std::erase(s.bodies, &body);
    s.leaving = &body;
    if (ColliderProxy* primary = body.primary_) {
        body.primary_ = nullptr;
        // The order matters: TearDown saves velocities through primary->body, and BuildObject must
        // then see it null to make a plain collider.
        s.TearDown(*primary);
        primary->body = nullptr;
        s.BuildObject(*primary);
    }
    s.RefreshAttachments(body.gameObject());
    s.leaving = nullptr;
    s.dirty = true;
}

void PhysicsWorld::Sync(Collider& collider) {
    if (collider.proxy_) impl_->SyncProxy(*collider.proxy_);
}

void PhysicsWorld::SyncTransforms() {
    Impl& s = *impl_;
    for (size_t i = 0; i < s.proxies.size(); ++i)
        s.SyncProxy(*s.proxies[i]);
    s.syncedFrame = Time::FrameCount();
    s.dirty = false;
}

void PhysicsWorld::SyncIfStale() {
    // One full pass serves the queries of a frame, unless a collider or body was added or removed
    // since.
    if (impl_->dirty || impl_->syncedFrame != Time::FrameCount()) SyncTransforms();
}

void PhysicsWorld::Step(float dt) {
    Impl& s = *impl_;
    // Pending forces and requested moves are kept for the next step that has a positive length.
    if (dt <= 0.f) return;
    // Requested moves go to the transforms before the sync, so this step already sees them, and
    // each request is used once.
    for (Rigidbody* body : s.bodies) {
        if (body->hasMovePosition_) body->transform().SetPosition(body->movePosition_);
        if (body->hasMoveRotation_) body->transform().SetRotation(body->moveRotation_);
        body->hasMovePosition_ = false;
        body->hasMoveRotation_ = false;
    }
    SyncTransforms();

    const Vector3 gravity = Gravity();
    for (Rigidbody* body : s.bodies) {
        if (btRigidBody* rigid =
                body->primary_ ? btRigidBody::upcast(body->primary_->object.get()) : nullptr) {
            // A kinematic body takes no forces; what was pending for it is dropped below.
            if (body->primary_->mobility == Mobility::Dynamic) {
                rigid->applyCentralImpulse(ToBullet(body->pendingImpulse_));
                rigid->applyCentralForce(ToBullet(body->pendingForce_));
            }
        } else if (!body->isKinematic) {
            // A body with no collider of its own to simulate still falls and flies.
            const float mass = body->mass > 0.f ? body->mass : 1.f;
            // The impulse changes velocity at once, while force and gravity are scaled by dt. From
            // rest, with gravity -9.81 and dt 0.02, the velocity becomes -0.1962, and the body
            // then moves by that new velocity, -0.003924.
            body->velocity_ +=
                body->pendingImpulse_ / mass +
                (body->pendingForce_ / mass + (body->useGravity ? gravity : Vector3(0.f))) * dt;
            body->transform().SetPosition(body->transform().Position() + body->velocity_ * dt);
        }
        body->pendingImpulse_ = Vector3(0.f);
        body->pendingForce_ = Vector3(0.f);
    }

    // With 0 substeps Bullet takes one step of exactly dt and carries no time over, so the
    // engine's fixed step alone sets the pace.
    s.world->stepSimulation(dt, 0, dt);

    for (Rigidbody* body : s.bodies) {
        ColliderProxy* primary = body->primary_;
        if (!primary || primary->mobility != Mobility::Dynamic) continue;
        const btTransform& pose = primary->object->getWorldTransform();
        const Quaternion rotation = FromBullet(pose.getRotation());
        Transform& transform = body->transform();
        // Undoes PoseOf, as Bullet's origin is the shape's centre: with a centre of (0, 1, 0), a
        // scale of 2 and no rotation, a Bullet height of 5 puts the object at 3.
        const Vector3 offset = rotation * (primary->collider->center * primary->builtScale);
        transform.SetPositionAndRotation(FromBullet(pose.getOrigin()) - offset, rotation);
        // Stored so that the next sync does not take this write for a move by the game and treat
        // it as a teleport.
        primary->matrix = transform.LocalToWorldMatrix();
    }

    s.triggers.Begin();
    const int manifolds = s.dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = s.dispatcher->getManifoldByIndexInternal(i);
        auto* a = static_cast<ColliderProxy*>(manifold->getBody0()->getUserPointer());
        auto* b = static_cast<ColliderProxy*>(manifold->getBody1()->getUserPointer());
        if (!a || !b || !(a->trigger || b->trigger)) continue;
        for (int c = 0; c < manifold->getNumContacts(); ++c) {
            // Bullet also keeps contact points for shapes that are near but still apart, with a
            // positive distance; only 0 or less is a touch. One such point settles the pair.
            if (manifold->getContactPoint(c).getDistance() <= 0.f) {
                s.triggers.Touch(*a->collider, *b->collider);
                break;
            }
        }
    }
    // Comes after the manifold loop, so colliders added or removed in response cannot disturb it,
    // and after the poses are written back.
    s.triggers.Dispatch();
}

Vector3 PhysicsWorld::Gravity() const {
    return FromBullet(impl_->world->getGravity());
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    // Bullet passes the new value on to the dynamic bodies it holds, except those flagged to
    // ignore world gravity.
    impl_->world->setGravity(ToBullet(gravity));
}

// The filter is asked when a pair forms, so pairs already formed keep the old answer. Refreshing
// drops an object's pairs and enters it again, which puts them to the filter anew.
void PhysicsWorld::RefreshFilters() {
    Impl& s = *impl_;
    for (auto& proxy : s.proxies)
        s.world->refreshBroadphaseProxy(proxy->object.get());
}

}  // namespace engine
