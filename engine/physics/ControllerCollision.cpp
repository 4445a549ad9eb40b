/*
 * Answers a character controller's geometric questions with Bullet: how far its capsule can
 * travel, how to get it out of an overlap, and which way the touched surface faces. Sweep produces
 * a Hit that SurfaceNormal can refine, while Depenetrate works from a position alone. The sweep
 * and the contact test share one filter, Blocks, so both see the same obstacles. The capsule stays
 * unrotated throughout.
 */
#include "engine/physics/internal/ControllerCollision.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Physics.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderProxy.h"
#include "engine/physics/internal/PhysicsInternals.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {

namespace {

// Penetrations shallower than this are left alone: the sweeps keep the capsule that far out anyway.
constexpr float penetrationTolerance = 1e-4f;
// Extra distance added to each push, so that the capsule ends clear of the surface instead of
// exactly on it.
constexpr float depenetrationGap = 5e-4f;
constexpr int depenetrationPasses = 4;

const ColliderProxy* ProxyOf(const btCollisionObject* object) {
    return static_cast<const ColliderProxy*>(object->getUserPointer());
}

// What a controller runs into: solid colliders other than itself and its own parts, on layers it meets.
bool Blocks(const ColliderProxy& self, const ColliderProxy* other) {
    if (!other || other == &self || !other->solid) return false;
    // The test against 0 keeps two colliders that both have no attached body from counting as
    // parts of the same one.
    if (self.attachedBody != 0 && other->attachedBody == self.attachedBody) return false;
    return !Physics::GetIgnoreLayerCollision(self.layer, other->layer);
}

// No sync is requested here, unlike in the public queries: the sweeps and contact tests use the
// world as it stands.
btCollisionWorld& World() {
    return *PhysicsInternals::Of(PhysicsWorld::Current()).world;
}

class SweepResult final : public btCollisionWorld::ConvexResultCallback {
  public:
    explicit SweepResult(const ColliderProxy& self) : self_(self) {}

    bool needsCollision(btBroadphaseProxy* handle) const override {
        return Blocks(self_, ProxyOf(static_cast<const btCollisionObject*>(handle->m_clientObject)));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Bullet clips the rest of the sweep to this fraction, so later results can only be
        // nearer; hasHit reads it too.
        m_closestHitFraction = result.m_hitFraction;
        object = result.m_hitCollisionObject;
        point = result.m_hitPointLocal;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    const btCollisionObject* object = nullptr;
    btVector3 point{0.f, 0.f, 0.f};
    btVector3 normal{0.f, 0.f, 0.f};

  private:
    const ColliderProxy& self_;
};

class DeepestContact final : public btCollisionWorld::ContactResultCallback {
  public:
    DeepestContact(const ColliderProxy& self, const btCollisionObject& probe) : self_(self), probe_(probe) {}

    bool needsCollision(btBroadphaseProxy* handle) const override {
        return Blocks(self_, ProxyOf(static_cast<const btCollisionObject*>(handle->m_clientObject)));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Distances are negative inside an obstacle. Since depth starts at minus the tolerance, a
        // contact at -0.00005 is ignored, while one at -0.01 is taken and then gives way only to a
        // deeper one.
        if (point.getDistance() >= depth) return 0.f;
        depth = point.getDistance();
        // The normal points from the second object to the first: out of the obstacle when the probe is first.
        push = wrap0->getCollisionObject() == &probe_ ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        return 0.f;
    }

    btScalar depth = -penetrationTolerance;
    btVector3 push{0.f, 0.f, 0.f};

  private:
    const ColliderProxy& self_;
    const btCollisionObject& probe_;
};

}  // namespace

ControllerCollision::Hit ControllerCollision::Sweep(const Vector3& from, const Vector3& motion) const {
    const float length = glm::length(motion);
    // Besides skipping a pointless sweep, this keeps the division by length further down away from
    // zero.
    if (length < 1e-7f) return {};
    SweepResult result(self_);
    const auto* shape = static_cast<const btConvexShape*>(self_.sweepShape.get());
    World().convexSweepTest(shape, ToBullet(from, IdentityRotation),
                            ToBullet(from + motion, IdentityRotation), result);
    if (!result.hasHit()) return {};
    Hit hit;
    hit.hit = true;
    // The fraction is relative to the whole motion: 0.25 of a 2 m motion is 0.5 m.
    hit.distance = result.m_closestHitFraction * length;
    hit.point = FromBullet(result.point);
    hit.normal = FromBullet(result.normal);
    const float norm = glm::length(hit.normal);
    // A degenerate normal cannot be normalised; the reversed motion direction takes its place, so
    // a hit still has a unit normal.
    hit.normal = norm > 1e-6f ? hit.normal / norm : -motion / length;
    // A hit stops the motion, so its normal faces against it.
    if (glm::dot(hit.normal, motion) > 0.f) hit.normal = -hit.normal;
    hit.other = ProxyOf(result.object);
    return hit;
}

// Resolves the deepest contact of each pass, then tests again from the new position, because one
// push can lead into another obstacle. After the last pass the position is returned even if some
// overlap remains.
Vector3 ControllerCollision::Depenetrate(const Vector3& center) const {
    btCollisionObject& probe = *self_.sweepObject;
    Vector3 position = center;
    for (int pass = 0; pass < depenetrationPasses; ++pass) {
        probe.setWorldTransform(ToBullet(position, IdentityRotation));
        DeepestContact contact(self_, probe);
        World().contactTest(&probe, contact);
        // The depth has not changed from its starting value, so nothing overlaps by more than the
        // tolerance.
        if (contact.depth >= -penetrationTolerance) break;
        // A depth of -0.01 moves the capsule 0.01 + 0.0005 = 0.0105 m along the push.
        position += FromBullet(contact.push) * (-contact.depth + depenetrationGap);
    }
    return position;
}

Vector3 ControllerCollision::SurfaceNormal(const Hit& hit) const {
    if (!hit.hit || !hit.other) return hit.normal;
    // A short ray down onto the contact, nudged toward the obstacle, meets the face the contact belongs
    // to: the flat top of a step whose edge the rounded capsule touches.
    const Vector3 across(hit.normal.x, 0.f, hit.normal.z);
    // With a vertical normal there is no sideways direction to nudge in, and the ray goes down
    // through the contact point itself.
    const float acrossLength = glm::length(across);
    const Vector3 inward = acrossLength > 1e-4f ? -across / acrossLength : Vector3(0.f);
    // The ray starts 0.1 m above the contact and ends 0.1 m below it, shifted 0.02 m into the
    // obstacle.
    const Vector3 from = hit.point + Vectors::Up * 0.1f + inward * 0.02f;
    const Vector3 to = from - Vectors::Up * 0.2f;
    btCollisionObject* object = hit.other->object.get();
    btCollisionWorld::ClosestRayResultCallback ray(ToBullet(from), ToBullet(to));
    // Only the object that was hit is tested, so a neighbour lying above it cannot answer in its
    // place.
    btCollisionWorld::rayTestSingle(ToBullet(from, IdentityRotation), ToBullet(to, IdentityRotation), object,
                                    object->getCollisionShape(), object->getWorldTransform(), ray);
    if (!ray.hasHit()) return hit.normal;
    Vector3 surface = FromBullet(ray.m_hitNormalWorld);
    const float norm = glm::length(surface);
    if (norm < 1e-6f) return hit.normal;
    surface /= norm;
    // A face may be wound either way; the result is turned so that it never points downward.
    return surface.y < 0.f ? -surface : surface;
}

}  // namespace engine
