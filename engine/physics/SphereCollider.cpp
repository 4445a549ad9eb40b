#include "engine/physics/SphereCollider.h"

namespace engine {

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Sphere;
    shape.radius = radius;
    return shape;
}

}  // namespace engine
