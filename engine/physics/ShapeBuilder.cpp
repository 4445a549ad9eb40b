/*
 * Turns a collider's shape description and world scale into the Bullet shape its proxy owns. Build
 * picks the case by kind; boxes, spheres and capsules take the size of the scale without its sign,
 * meshes take it signed, and controllers ignore it. Assigning the new shape frees the old one, and
 * the proxy's main collision object is not touched here, so the caller must give that object the
 * new shape before it is used again.
 */
#include "engine/physics/internal/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderProxy.h"

namespace engine {

namespace {

// Returns a usable size and logs an error when it had to replace the given one. NaN fails both
// comparisons and so ends up as the smallest size.
float Checked(float value, const char* what, const ColliderProxy& proxy) {
    if (value >= Collider::kSmallestSize && value <= Collider::kLargestSize) return value;
    if (value > Collider::kLargestSize) {
        Log::Error(
            fmt::format("{} on '{}': {} {} is too large for the physics world; using {} m. Keep sizes "
                        "(times the scale) to {} m",
                        proxy.collider->TypeName(), proxy.collider->gameObject().Path(), what, value,
                        Collider::kLargestSize, Collider::kLargestSize));
        return Collider::kLargestSize;
    }
    Log::Error(fmt::format("{} on '{}': {} {} is too small to collide with; using {} m. Set a size above 0",
                           proxy.collider->TypeName(), proxy.collider->gameObject().Path(), what, value,
                           Collider::kSmallestSize));
    return Collider::kSmallestSize;
}

std::unique_ptr<btCollisionShape> Capsule(int direction, float radius, float height) {
    // The height counts both round caps, but Bullet wants only the part between them: radius 0.5
    // and height 2 give 1. A height below the diameter gives 0, which is a sphere.
    const float cylinder = std::max(0.f, height - 2.f * radius);
    switch (direction) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

void BuildMesh(ColliderProxy& proxy, const Vector3& scale) {
    const auto& mesh = static_cast<const MeshCollider&>(*proxy.collider);
    proxy.meshVertices.clear();
    proxy.meshVertices.reserve(mesh.Vertices().size() * 3);
    for (const Vector3& v : mesh.Vertices()) {
        proxy.meshVertices.push_back(v.x);
        proxy.meshVertices.push_back(v.y);
        proxy.meshVertices.push_back(v.z);
    }
    proxy.meshIndices = mesh.Indices();
    if (proxy.meshIndices.empty()) {
        proxy.meshArray.reset();
        proxy.shape = std::make_unique<btEmptyShape>();
        return;
    }
    // Bullet keeps pointers into the proxy's vertex and index vectors rather than copying them, so
    // neither may change or reallocate while this shape is in use.
    proxy.meshArray = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(proxy.meshIndices.size() / 3), proxy.meshIndices.data(),
        static_cast<int>(3 * sizeof(int)), static_cast<int>(mesh.Vertices().size()),
        proxy.meshVertices.data(), static_cast<int>(3 * sizeof(float)));
    // Built once, at the right scale: a rescale rebuilds the tree.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(proxy.meshArray.get(), true, false);
    if (glm::length(scale - Vector3(1.f)) > 1e-6f) {
        shape->setLocalScaling(ToBullet(scale));
    } else {
        shape->buildOptimizedBvh();
    }
    proxy.shape = std::move(shape);
}

}  // namespace

void ShapeBuilder::Build(ColliderProxy& proxy, const ColliderShape& shape, const Vector3& scale) {
    const Vector3 s = glm::abs(scale);
    // Only the controller case fills these again, so a proxy that changes to another kind keeps no
    // old sweep capsule.
    proxy.sweepShape.reset();
    proxy.sweepObject.reset();
    switch (shape.kind) {
        case ColliderShapeKind::Box: {
            // Bullet takes half extents, so the full size is scaled and checked first and halved
            // last: size 2 at scale 3 gives 6, then 3.
            const Vector3 half(Checked(std::abs(shape.size.x) * s.x, "size x", proxy) * 0.5f,
                               Checked(std::abs(shape.size.y) * s.y, "size y", proxy) * 0.5f,
                               Checked(std::abs(shape.size.z) * s.z, "size z", proxy) * 0.5f);
            // With the rule below, a smallest half extent of 0.05 gives a margin of 0.01; from 0.2
            // upwards it stays at 0.04.
            auto box = std::make_unique<btBoxShape>(ToBullet(half));
            // Bullet rounds box corners by the margin, which lies inside the box: keep it small on thin
            // boxes.
            box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
            proxy.shape = std::move(box);
            break;
        }
        case ColliderShapeKind::Sphere:
            proxy.shape = std::make_unique<btSphereShape>(Checked(shape.radius, "radius", proxy) *
                                                          std::max({s.x, s.y, s.z}));
            break;
        case ColliderShapeKind::Capsule: {
            // Clamped because it indexes the scale: -1 becomes 0 (x) and 5 becomes 2 (z).
            const int axis = std::clamp(shape.direction, 0, 2);
            const float along = s[axis];
            // The larger scale of the other two axes, as the cross-section must stay round. With
            // radius 0.5, height 2, direction 1 and scale (2, 1, 1), the radius becomes 1 and the
            // height stays 2, leaving a sphere.
            const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float radius = Checked(shape.radius, "radius", proxy) * across;
            proxy.shape = Capsule(axis, radius, std::max(shape.height * along, 2.f * radius));
            break;
        }
        case ColliderShapeKind::Mesh:
            BuildMesh(proxy, scale);
            break;
        case ColliderShapeKind::Controller: {
            const float radius = Checked(shape.radius, "radius", proxy);
            const float height = std::max(shape.height, 2.f * radius);
            const float skin = std::max(0.f, shape.skinWidth);
            proxy.shape = Capsule(1, radius, height);
            // The skin widens the radius and lengthens both ends, so the straight part keeps its
            // length: radius 0.5, height 2 and skin 0.1 give 0.6 and 2.2, still with 1 between the
            // caps.
            proxy.sweepShape = Capsule(1, radius + skin, height + 2.f * skin);
            proxy.sweepObject = std::make_unique<btCollisionObject>();
            // The object holds a plain pointer, so the proxy must keep sweepShape alive as long as
            // the object is used.
            proxy.sweepObject->setCollisionShape(proxy.sweepShape.get());
            break;
        }
    }
}

}  // namespace engine
