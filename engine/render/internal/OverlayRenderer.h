#pragma once
// Internal to the renderer: draws the UI draw list over the scene.
#include <vector>

#include "engine/render/internal/DynamicVertex.h"

namespace engine {

class RenderDevice;
class Texture;
class UiDrawList;
struct ScreenRect;

class OverlayRenderer {
  public:
    void Draw(RenderDevice& device, const UiDrawList& list);

  private:
    void Flush(RenderDevice& device);
    void SetBatch(RenderDevice& device, const Texture* texture, const ScreenRect* clip);

    std::vector<DynamicVertex> vertices_;
    const Texture* texture_ = nullptr;
    const ScreenRect* clip_ = nullptr;
};

}  // namespace engine
