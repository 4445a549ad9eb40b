#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
}  // namespace engine

// A flat fan on the ground that shows where a watcher looks, cut short by what blocks sight. Decoration:
// it detects nothing. Rebuilt every frame from VisionConeResolution rays, reusing the same mesh storage.
class VisionCone : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "VisionCone"; }

    std::shared_ptr<engine::Material> VisionConeMaterial;
    float VisionRange = 6.f;  // metres
    // Degrees as authored; radians once the component has started.
    float VisionAngle = 60.f;
    // Physics layers (bits) of what blocks sight; trigger volumes never do.
    int VisionObstructingLayer = ~(1 << 2);
    // Rays across the fan; at least 2.
    int VisionConeResolution = 120;
    std::shared_ptr<engine::Mesh> VisionConeMesh;
    engine::Ref<engine::MeshFilter> MeshFilter_;

    void Start() override;
    void Update() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    void Rebuild();
};
