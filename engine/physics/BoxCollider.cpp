#include "engine/physics/BoxCollider.h"

namespace engine {

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Box;
    shape.size = size;
    return shape;
}

}  // namespace engine
