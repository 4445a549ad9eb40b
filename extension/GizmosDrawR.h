#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace VornExtension {

// Marks a spot in the editor view with a sphere of radius `size` at the object's position.
class GizmosDrawR : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "GizmosDrawR"; }

    // Records the sphere in the debug-shape list (GizmosExtension).
    void DrawGizmos() const;

    float size = 1.f;
    engine::Color gizmosColor{1.f, 1.f, 1.f, 1.f};
    bool useWireSphere = false;
};

}  // namespace VornExtension
