#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "BoxCollider"; }

    Vector3 size{1.f};  // full size along the local axes, metres before scale

    ColliderShape Shape() const override;
    std::vector<FieldProblem> ContentProblems() const override;
};

}  // namespace engine
