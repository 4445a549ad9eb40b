#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture shown as it is over its rectangle (a screenshot, a render of a model).
class RawImage : public Graphic {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "RawImage"; }

    std::shared_ptr<Texture> texture;
    // The part of the texture shown: x, y, width, height in 0..1 from the bottom left.
    Vector4 uvRect{0.f, 0.f, 1.f, 1.f};

    void PopulateMesh(UiMesh& mesh) const override;
    const Texture* MainTexture() const override { return texture.get(); }
};

}  // namespace engine
