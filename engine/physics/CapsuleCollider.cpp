/*
 * Describes a capsule for collision: Shape passes radius, height and axis on unchanged,
 * ContentProblems checks the two lengths after the base class's own checks, and RegisterType names
 * the fields.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Capsule;
    shape.radius = radius;
    shape.height = height;
    shape.direction = direction;
    return shape;
}

std::vector<FieldProblem> CapsuleCollider::ContentProblems() const {
    std::vector<FieldProblem> problems = Collider::ContentProblems();
    // Each length is checked alone; how height relates to radius plays no part.
    CheckSize(problems, "radius", radius);
    CheckSize(problems, "height", height);
    return problems;
}

void CapsuleCollider::RegisterType() {
    TypeRegistry::Component<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

}  // namespace engine
