/*
 * Describes a sphere to the shape builder, which applies the scale, and registers its radius as a
 * field.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Sphere;
    shape.radius = radius;
    return shape;
}

std::vector<FieldProblem> SphereCollider::ContentProblems() const {
    // Starting from the base list keeps the problems common to all colliders ahead of the radius
    // check.
    std::vector<FieldProblem> problems = Collider::ContentProblems();
    CheckSize(problems, "radius", radius);
    return problems;
}

void SphereCollider::RegisterType() {
    TypeRegistry::Component<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("radius", &SphereCollider::radius);
}

}  // namespace engine
