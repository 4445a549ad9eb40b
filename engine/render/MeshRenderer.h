#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

// Draws the mesh of the MeshFilter on the same object with its material, lit by the scene's light.
class MeshRenderer : public Renderer {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "MeshRenderer"; }
    RendererKind Kind() const override { return RendererKind::Mesh; }

    // The mesh filter beside it; null when the object has none (then nothing is drawn).
    MeshFilter* Filter() const;

  private:
    mutable Ref<MeshFilter> filter_;
};

}  // namespace engine
