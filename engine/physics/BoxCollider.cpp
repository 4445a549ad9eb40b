#include "engine/physics/BoxCollider.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Box;
    shape.size = size;
    return shape;
}

void BoxCollider::RegisterType() {
    TypeRegistry::Component<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);
}

}  // namespace engine
