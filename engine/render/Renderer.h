#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RendererKind.h"

namespace engine {

class Material;

// Base of everything that draws an object: mesh renderers, lines, sprites, text in the world, particles.
// Draws while enabled on an active object. `material` is the shared material, as authored; GetMaterial()
// gives the renderer its own copy on first use, so fading one glass pane does not fade them all.
class Renderer : public Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "Renderer"; }
    virtual RendererKind Kind() const = 0;

    // The shared material (null: the renderer's plain default look).
    std::shared_ptr<Material> material;

    // This renderer's own material, copied from the shared one (or made plain) on first use; later
    // calls return the same copy until `material` is replaced.
    Material* GetMaterial();
    // The material that draws: the renderer's own copy when it has one, else the shared one (may be null).
    const Material* DrawnMaterial() const;

    // Every renderer that draws now (enabled, on an active object), in the order they were enabled.
    static const std::vector<Renderer*>& Active();

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<Material> own_;
    const Material* ownCopiedFrom_ = nullptr;
};

}  // namespace engine
