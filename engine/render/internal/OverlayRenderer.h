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
    // Ends the batch under way: its state and its range of vertices_, drawn by Replay.
    void Flush();
    // Uploads the frame's UI vertices at once and draws the batches in order.
    void Replay(RenderDevice& device);
    void SetBatch(const Texture* texture, const ScreenRect* clip, const Dim& dim, bool opaque);

    struct Batch {
        const Texture* texture = nullptr;
        const ScreenRect* clip = nullptr;
        Dim dim;
        bool opaque = false;
        size_t first = 0, count = 0;
    };

    std::vector<DynamicVertex> vertices_;  // the whole frame's UI
    std::vector<Batch> batches_;
    size_t batchStart_ = 0;      // where the batch under way begins in vertices_
    std::vector<Dim> dimsFrom_;  // per item of the list: what the dims from it on do (one more: none)
    std::vector<bool> isDim_;
    const Texture* texture_ = nullptr;
    const ScreenRect* clip_ = nullptr;
    Dim dim_;
    bool opaque_ = false;  // the batch under way is plain colour that nothing shows through
};

}  // namespace engine
