#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; a non-uniform scale stretches it by the largest axis.
class SphereCollider final : public Collider {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SphereCollider"; }

    float radius = 0.5f;  // metres before scale

    ColliderShape Shape() const override;
    std::vector<FieldProblem> ContentProblems() const override;
};

}  // namespace engine
