/*
 * Runs ray casts, sphere sweeps and overlap tests against the physics world, and holds the global
 * settings they depend on. A query counts itself, rejects unusable input, builds a QueryFilter,
 * then fetches the world, which syncs stale transforms, and lets Bullet report to a callback
 * object. The callbacks turn Bullet's results into RaycastHit values or collider pointers. The
 * layer matrix kept here is separate from the query masks: queries do not consult it, while
 * changing it makes an existing world refresh its filters.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/StaticReset.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderProxy.h"
#include "engine/physics/internal/PhysicsInternals.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {

namespace {

// One row per layer, with one bit for each layer it ignores. The matrix is kept symmetric by
// IgnoreLayerCollision, so a lookup needs to read one row only.
Static<std::array<uint32_t, LayerMask::LayerCount>>& IgnoredLayers() {
    static Static<std::array<uint32_t, LayerMask::LayerCount>> ignored;
    return ignored;
}

Static<bool>& HitTriggers() {
    static Static<bool> hit{true};
    return hit;
}

Static<std::uint64_t>& Queries() {
    static Static<std::uint64_t> queries{0};
    return queries;
}

// Each public cast or overlap calls it once; an overload that forwards to another leaves it to that one.
void CountQuery() {
    ++*Queries();
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < LayerMask::LayerCount;
}

// Which colliders a query may report.
struct QueryFilter {
    uint32_t mask;
    bool triggers;

    // UseGlobal is resolved here, once per query, so the setting is not read again for each
    // collider.
    QueryFilter(LayerMask layers, QueryTriggerInteraction interaction)
        : mask(layers.value),
          triggers(interaction == QueryTriggerInteraction::Collide ||
                   (interaction == QueryTriggerInteraction::UseGlobal && Physics::QueriesHitTriggers())) {}

    // Returns the collider's record, or null when the object has none, its layer is not in the
    // mask, or it is an unwanted trigger. Layer 3 passes a mask of 8, since 8 >> 3 is 1.
    const ColliderProxy* Accepts(const btCollisionObject* object) const {
        const auto* proxy = static_cast<const ColliderProxy*>(object->getUserPointer());
        if (!proxy || ((mask >> proxy->layer) & 1u) == 0 || (proxy->trigger && !triggers)) return nullptr;
        return proxy;
    }
    bool Accepts(const btBroadphaseProxy* handle) const {
        return Accepts(static_cast<const btCollisionObject*>(handle->m_clientObject)) != nullptr;
    }
};

// A cast's segment; empty when the direction or the distance gives nothing to cast along.
struct Segment {
    bool valid = false;
    Vector3 from{0.f};
    Vector3 direction{0.f};
    float length = 0.f;

    Segment(const Vector3& origin, const Vector3& towards, float maxDistance) {
        const float norm = glm::length(towards);
        // The comparisons are written as negations so that NaN fails them as well. An infinite
        // distance passes and is cut to MaxDistance below.
        if (!(norm > 1e-12f) || !std::isfinite(norm) || !(maxDistance > 0.f)) return;
        valid = true;
        from = origin;
        // Distance is measured in metres whatever the length of the given direction: (0, 0, 4)
        // with a maximum of 10 gives direction (0, 0, 1) and length 10.
        direction = towards / norm;
        length = std::min(maxDistance, Physics::MaxDistance);
    }
    Vector3 To() const { return from + direction * length; }
};

// Brings the world up to date before a query reads it. Queries that return early on bad input
// never get here and so cause no sync.
btCollisionWorld& World() {
    PhysicsWorld& world = PhysicsWorld::Current();
    world.SyncIfStale();
    return *PhysicsInternals::Of(world).world;
}

Vector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    // A local normal only needs the object's rotation, so the basis is applied without the
    // position.
    const btVector3 n = inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
    return glm::normalize(FromBullet(n));
}

class ClosestRay final : public btCollisionWorld::RayResultCallback {
  public:
    ClosestRay(const QueryFilter& filter, const Segment& segment) : filter_(filter), segment_(segment) {}

    bool needsCollision(btBroadphaseProxy* handle) const override { return filter_.Accepts(handle); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Lowering the fraction makes Bullet skip anything farther away, so the last result
        // reported is the nearest.
        m_closestHitFraction = result.m_hitFraction;
        // hasHit tests this pointer; without it Raycast would report a miss.
        m_collisionObject = result.m_collisionObject;
        hit.distance = result.m_hitFraction * segment_.length;
        hit.point = segment_.from + segment_.direction * hit.distance;
        hit.normal = WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        // Cannot be null: needsCollision has already accepted this object with the same filter.
        hit.collider = filter_.Accepts(result.m_collisionObject)->collider;
        return result.m_hitFraction;
    }

    RaycastHit hit;

  private:
    const QueryFilter& filter_;
    const Segment& segment_;
};

// Keeps the nearest hit per collider, sorted by distance, in a caller buffer (or a growing vector).
class HitList {
  public:
    explicit HitList(std::span<RaycastHit> buffer) : buffer_(buffer) {}
    explicit HitList(std::vector<RaycastHit>& all) : all_(&all) {}

    void Add(const RaycastHit& hit) {
        // The vector stays in order of arrival and is searched in full; RaycastAll sorts it once
        // the ray is done.
        if (all_) {
            for (RaycastHit& existing : *all_) {
                if (existing.collider != hit.collider) continue;
                if (hit.distance < existing.distance) existing = hit;
                return;
            }
            all_->push_back(hit);
            return;
        }
        // One collider can be reported several times, for instance by several triangles of a mesh.
        // A farther repeat is dropped; a nearer one first removes the old entry and is then
        // inserted like a new hit, which keeps the order intact.
        for (size_t i = 0; i < count_; ++i) {
            if (buffer_[i].collider != hit.collider) continue;
            if (hit.distance >= buffer_[i].distance) return;
            // Closes the gap by moving the later entries one place down. A forward copy suits this
            // overlap because the destination begins before the source.
            std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(i + 1),
                      buffer_.begin() + static_cast<std::ptrdiff_t>(count_),
                      buffer_.begin() + static_cast<std::ptrdiff_t>(i));
            --count_;
            break;
        }
        size_t at = 0;
        // Equal distances are stepped over, so of two equally distant hits the earlier one stays
        // in front.
        while (at < count_ && buffer_[at].distance <= hit.distance)
            ++at;
        // The buffer is full and this hit is no nearer than its last entry. An empty buffer ends
        // here too, which keeps size() - 1 below from wrapping around.
        if (at >= buffer_.size()) return;
        // When the buffer is full the farthest entry falls off the end. With room for three and
        // distances 1, 2, 4, adding 1.5 gives at = 1 and last = 2, and leaves 1, 1.5, 2.
        const size_t last = std::min(count_, buffer_.size() - 1);
        for (size_t i = last; i > at; --i)
            buffer_[i] = buffer_[i - 1];
        buffer_[at] = hit;
        // The count stops at the buffer's size, because an insertion into a full buffer replaces
        // an entry.
        count_ = std::min(count_ + 1, buffer_.size());
    }
    int Count() const { return static_cast<int>(count_); }

  private:
    std::span<RaycastHit> buffer_;
    std::vector<RaycastHit>* all_ = nullptr;
    size_t count_ = 0;
};

// Hands every accepted hit to the HitList and leaves the closest fraction alone, so the order in
// which Bullet visits colliders does not decide which are found.
class AllRays final : public btCollisionWorld::RayResultCallback {
  public:
    AllRays(const QueryFilter& filter, const Segment& segment, HitList& hits)
        : filter_(filter), segment_(segment), hits_(hits) {}

    bool needsCollision(btBroadphaseProxy* handle) const override { return filter_.Accepts(handle); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        m_collisionObject = result.m_collisionObject;
        RaycastHit hit;
        hit.distance = result.m_hitFraction * segment_.length;
        hit.point = segment_.from + segment_.direction * hit.distance;
        hit.normal = WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        hit.collider = filter_.Accepts(result.m_collisionObject)->collider;
        hits_.Add(hit);
        // Keep the full length: every collider along the ray is wanted, not the nearest only.
        return m_closestHitFraction;
    }

  private:
    const QueryFilter& filter_;
    const Segment& segment_;
    HitList& hits_;
};

// Keeps the nearest hit of a sweep, like ClosestRay for rays, but takes the contact point from
// Bullet: the shape touches at its surface, not on the line its centre follows.
class ClosestSweep final : public btCollisionWorld::ConvexResultCallback {
  public:
    ClosestSweep(const QueryFilter& filter, const Segment& segment) : filter_(filter), segment_(segment) {}

    bool needsCollision(btBroadphaseProxy* handle) const override { return filter_.Accepts(handle); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Colliders the shape overlaps where it starts are not hits of the sweep.
        if (result.m_hitFraction <= 0.f) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        hit.distance = result.m_hitFraction * segment_.length;
        hit.point = FromBullet(result.m_hitPointLocal);
        hit.normal = WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        // The reported normal faces against the sweep, whichever side of the surface Bullet
        // describes.
        if (glm::dot(hit.normal, segment_.direction) > 0.f) hit.normal = -hit.normal;
        hit.collider = filter_.Accepts(result.m_hitCollisionObject)->collider;
        return result.m_hitFraction;
    }

    RaycastHit hit;

  private:
    const QueryFilter& filter_;
    const Segment& segment_;
};

// Collects the colliders a query shape touches, each once.
class Overlaps final : public btCollisionWorld::ContactResultCallback {
  public:
    Overlaps(const QueryFilter& filter, const btCollisionObject& query, std::span<Collider*> results,
             std::vector<Collider*>* all)
        : filter_(filter), query_(query), results_(results), all_(all) {}

    bool needsCollision(btBroadphaseProxy* handle) const override {
        // Once the caller's buffer is full, further colliders are turned away before their
        // contacts are computed.
        return !Full() && filter_.Accepts(handle);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override {
        // Bullet can also report contacts that are merely close. A distance of 0 counts as
        // touching, a positive one does not. Full is tested again because one pair can produce
        // several contacts.
        if (point.getDistance() > 0.f || Full()) return 0.f;
        // The query shape may come as either of the two objects; the collider is the other one.
        const btCollisionObject* other = wrap0->getCollisionObject() == &query_ ? wrap1->getCollisionObject()
                                                                                : wrap0->getCollisionObject();
        const ColliderProxy* proxy = filter_.Accepts(other);
        if (!proxy) return 0.f;
        Collider* collider = proxy->collider;
        if (all_) {
            // Several contacts with one collider are usual, so it is added only if not yet listed.
            // The search is linear and grows with the number of colliders found.
            if (std::find(all_->begin(), all_->end(), collider) == all_->end()) all_->push_back(collider);
        } else if (std::find(results_.begin(), results_.begin() + count_, collider) ==
                   results_.begin() + count_) {
            results_[static_cast<size_t>(count_++)] = collider;
        }
        return 0.f;
    }

    int Count() const { return all_ ? static_cast<int>(all_->size()) : count_; }

  private:
    // A vector never counts as full; only a caller's buffer has a limit.
    bool Full() const { return !all_ && static_cast<size_t>(count_) >= results_.size(); }

    const QueryFilter& filter_;
    const btCollisionObject& query_;
    std::span<Collider*> results_;
    std::vector<Collider*>* all_;
    int count_ = 0;
};

// Shared by the overlap queries. Results go to `all` when it is given and to `results` otherwise.
// The query object lives on the stack and is never added to the world, so it leaves nothing
// behind.
int Overlap(btConvexShape& shape, const Vector3& center, const Quaternion& rotation,
            const QueryFilter& filter, std::span<Collider*> results, std::vector<Collider*>* all) {
    btCollisionWorld& world = World();
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(ToBullet(center, rotation));
    Overlaps overlaps(filter, query, results, all);
    world.contactTest(&query, overlaps);
    return overlaps.Count();
}

// The capsule between two end-sphere centres, as a shape and a pose.
struct CapsuleBetween {
    btCapsuleShape shape;
    Vector3 center;
    Quaternion rotation;

    // Bullet's capsule height is the distance between the end-sphere centres, without the caps.
    // Points (0, 0, 0) and (0, 2, 0) with radius 0.5 give a height of 2, a centre at (0, 1, 0) and
    // 3 m from end to end.
    CapsuleBetween(const Vector3& point0, const Vector3& point1, float radius)
        : shape(std::max(radius, 0.f), glm::length(point1 - point0)),
          center((point0 + point1) * 0.5f),
          rotation(IdentityRotation) {
        const float length = glm::length(point1 - point0);
        // Turns the capsule's upright axis onto the line between the points. When they coincide
        // there is no line to follow, and the unrotated capsule is in effect a sphere.
        if (length > 1e-6f) rotation = Quaternion(Vectors::Up, (point1 - point0) / length);
    }
};

}  // namespace

Vector3 Physics::Gravity() {
    // With no world to ask, the default below is reported.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) return world->Gravity();
    return {0.f, -9.81f, 0.f};
}

void Physics::SetGravity(const Vector3& gravity) {
    PhysicsWorld::Current().SetGravity(gravity);
}

bool Physics::QueriesHitTriggers() {
    return *HitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
    HitTriggers() = hit;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    auto& ignored = *IgnoredLayers();
    // Both rows are changed together: for layers 3 and 5, row 3 gets bit 32 and row 5 gets bit 8.
    // A layer paired with itself sets its own bit.
    const uint32_t bitA = 1u << layerA;
    const uint32_t bitB = 1u << layerB;
    const bool was = (ignored[layerA] & bitB) != 0;
    // Leaving when nothing changes avoids a needless refresh of the world's filters.
    if (was == ignore) return;
    ignored[layerA] = ignore ? ignored[layerA] | bitB : ignored[layerA] & ~bitB;
    ignored[layerB] = ignore ? ignored[layerB] | bitA : ignored[layerB] & ~bitA;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RefreshFilters();
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    // The shift binds tighter than the &, so this isolates the bit of layerB in the row of layerA.
    return ((*IgnoredLayers())[layerA] >> layerB & 1u) != 0;
}

void Physics::SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}

std::uint64_t Physics::QueryCount() {
    return *Queries();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

// On a miss `hit` keeps what the caller had in it. A rejected query still counts, since the
// counter comes first.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, QueryTriggerInteraction triggers) {
    CountQuery();
    const Segment segment(origin, direction, maxDistance);
    if (!segment.valid) return false;
    const QueryFilter filter(mask, triggers);
    ClosestRay ray(filter, segment);
    World().rayTest(ToBullet(segment.from), ToBullet(segment.To()), ray);
    if (!ray.hasHit()) return false;
    hit = ray.hit;
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
    CountQuery();
    std::vector<RaycastHit> all;
    const Segment segment(origin, direction, maxDistance);
    if (!segment.valid) return all;
    const QueryFilter filter(mask, triggers);
    HitList hits(all);
    AllRays ray(filter, segment, hits);
    World().rayTest(ToBullet(segment.from), ToBullet(segment.To()), ray);
    // HitList does not order a vector, so the nearest-first order is made here.
    std::sort(all.begin(), all.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return all;
}

// Returns the number of entries written, nearest first. When more colliders lie on the ray than
// fit, the nearest are kept; entries past the count are not touched.
int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    CountQuery();
    const Segment segment(origin, direction, maxDistance);
    if (!segment.valid || results.empty()) return 0;
    const QueryFilter filter(mask, triggers);
    HitList hits(results);
    AllRays ray(filter, segment, hits);
    World().rayTest(ToBullet(segment.from), ToBullet(segment.To()), ray);
    return hits.Count();
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    CountQuery();
    const Segment segment(origin, direction, maxDistance);
    // A radius of zero is allowed and sweeps a point; a negative one or NaN is refused.
    if (!segment.valid || !(radius >= 0.f)) return false;
    const QueryFilter filter(mask, triggers);
    btSphereShape sphere(radius);
    ClosestSweep sweep(filter, segment);
    World().convexSweepTest(&sphere, ToBullet(segment.from, IdentityRotation),
                            ToBullet(segment.To(), IdentityRotation), sweep);
    if (!sweep.hasHit()) return false;
    hit = sweep.hit;
    return true;
}

int Physics::OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results, LayerMask mask,
                           QueryTriggerInteraction triggers) {
    CountQuery();
    // Results come in the order Bullet finds them, not by distance, and a full buffer simply ends
    // the collecting.
    if (results.empty() || !(radius >= 0.f)) return 0;
    btSphereShape sphere(radius);
    return Overlap(sphere, center, IdentityRotation, QueryFilter(mask, triggers), results, nullptr);
}

int Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                        const Quaternion& orientation, LayerMask mask, QueryTriggerInteraction triggers) {
    CountQuery();
    if (results.empty()) return 0;
    // Negative half extents are taken as their absolute values, so (-1, 2, 1) is the same box as
    // (1, 2, 1).
    btBoxShape box(ToBullet(glm::abs(halfExtents)));
    // Bullet gives a box a collision margin by default; at zero, none takes part in the test.
    box.setMargin(0.f);
    return Overlap(box, center, orientation, QueryFilter(mask, triggers), results, nullptr);
}

int Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                            std::span<Collider*> results, LayerMask mask, QueryTriggerInteraction triggers) {
    CountQuery();
    if (results.empty() || !(radius >= 0.f)) return 0;
    CapsuleBetween capsule(point0, point1, radius);
    return Overlap(capsule.shape, capsule.center, capsule.rotation, QueryFilter(mask, triggers), results,
                   nullptr);
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               LayerMask mask, QueryTriggerInteraction triggers) {
    CountQuery();
    std::vector<Collider*> all;
    if (!(radius >= 0.f)) return all;
    CapsuleBetween capsule(point0, point1, radius);
    // The empty span goes unused: with a vector given, the collecting has no limit.
    Overlap(capsule.shape, capsule.center, capsule.rotation, QueryFilter(mask, triggers), {}, &all);
    return all;
}

bool Physics::CheckSphere(const Vector3& center, float radius, LayerMask mask,
                          QueryTriggerInteraction triggers) {
    // Room for one collider is enough, since only presence matters and the search stops collecting
    // at the first. OverlapSphere does the counting.
    Collider* first = nullptr;
    return OverlapSphere(center, radius, std::span<Collider*>(&first, 1), mask, triggers) > 0;
}

bool Physics::CheckCapsule(const Vector3& point0, const Vector3& point1, float radius, LayerMask mask,
                           QueryTriggerInteraction triggers) {
    // As in CheckSphere, the one-entry buffer ends the collecting early, and OverlapCapsule counts
    // the query.
    Collider* first = nullptr;
    return OverlapCapsule(point0, point1, radius, std::span<Collider*>(&first, 1), mask, triggers) > 0;
}

}  // namespace engine
