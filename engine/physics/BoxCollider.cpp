/*
 * Describes a box for collision: Shape passes the size on unscaled, ContentProblems adds a size
 * check to the base class's findings, and RegisterType makes the size a named field.
 */
#include "engine/physics/BoxCollider.h"

#include <fmt/format.h>

#include "engine/resources/TypeRegistry.h"

namespace engine {

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Box;
    shape.size = size;
    return shape;
}

std::vector<FieldProblem> BoxCollider::ContentProblems() const {
    std::vector<FieldProblem> problems = Collider::ContentProblems();
    // Both limits are allowed. A NaN side fails the comparisons and is therefore reported too.
    const auto fits = [](float side) { return side >= kSmallestSize && side <= kLargestSize; };
    if (!fits(size.x) || !fits(size.y) || !fits(size.z))
        problems.push_back({"size", fmt::format("[{}, {}, {}] cannot collide: give sizes from {} to {} m",
                                                size.x, size.y, size.z, kSmallestSize, kLargestSize)});
    return problems;
}

void BoxCollider::RegisterType() {
    TypeRegistry::Component<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);
}

}  // namespace engine
