#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; the height includes both end caps and is raised to 2 × radius.
class CapsuleCollider final : public Collider {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CapsuleCollider"; }

    float radius = 0.5f;  // metres before scale
    float height = 2.f;   // metres before scale, end caps included
    int direction = 1;    // axis: 0 x, 1 y, 2 z

    ColliderShape Shape() const override;
    std::vector<FieldProblem> ContentProblems() const override;
};

}  // namespace engine
