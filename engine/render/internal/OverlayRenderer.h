#pragma once
// Internal to the renderer: draws the UI draw list over the scene.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/internal/DynamicVertex.h"

namespace engine {

class RenderDevice;
class Texture;
class UiDrawList;
struct ScreenRect;
struct UiDrawItem;

class OverlayRenderer {
  public:
    void Draw(RenderDevice& device, const UiDrawList& list);

    // What the window-wide dims drawn after a point do to a colour c below them: c * keep + add.
    struct Dim {
        float keep = 1.f;
        Vector3 add{0.f};
        bool operator==(const Dim&) const = default;
    };
    // A plain quad of one colour over the whole `width` × `height` window, unclipped: a dim.
    static bool IsWindowDim(const UiDrawItem& item, const ScreenRect* clip, float width, float height);

  private:
    // Marks the window-wide dims of the list and works out, from the last item back, what the dims from
    // each item on do (dimsFrom_); false when there are none.
    bool FindDims(const UiDrawList& list, float width, float height);
    void Flush(RenderDevice& device);
    void SetBatch(RenderDevice& device, const Texture* texture, const ScreenRect* clip, const Dim& dim,
                  bool opaque);

    std::vector<DynamicVertex> vertices_;
    std::vector<Dim> dimsFrom_;  // per item of the list: what the dims from it on do (one more: none)
    std::vector<bool> isDim_;
    const Texture* texture_ = nullptr;
    const ScreenRect* clip_ = nullptr;
    Dim dim_;
    bool opaque_ = false;    // the batch under way is plain colour that nothing shows through
    bool blendOff_ = false;  // blending is off for it
};

}  // namespace engine
