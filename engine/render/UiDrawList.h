#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/FontStyle.h"
#include "engine/render/ScreenRect.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/UiDrawItem.h"
#include "engine/render/UiVertex.h"

namespace engine {

class Texture;

// What the UI canvas draws this frame, over the 3D scene, in order (later items on top). The canvas
// fills Current() every frame from a Render hook ordered between RenderSystem::kSceneOrder and
// RenderSystem::kOverlayOrder (or anywhere earlier in the frame); the overlay pass draws it when windowed.
// The list is emptied at the start of every frame (headless too), so after a frame it still holds what
// that frame drew, for tests. Textures must outlive the frame. Positions are screen pixels from the bottom
// left (see Screen). Nothing here allocates once the list has grown to a frame's size.
class UiDrawList {
  public:
    static UiDrawList& Current();

    // A rectangle of `texture` (null: plain colour) showing the part `uv` of it, tinted by `color`.
    void AddQuad(const ScreenRect& rect, const Color& color, const Texture* texture = nullptr,
                 const ScreenRect& uv = {0.f, 0.f, 1.f, 1.f});
    // Any four corners (rotated, skewed or partly filled images), in the order bottom left, bottom right,
    // top right, top left.
    void AddQuad(const std::array<UiVertex, 4>& corners, const Texture* texture = nullptr);
    // Text in `rect`, placed by `alignment` (lines align to the same side), broken between words to fit
    // the rectangle's width when `wrap`. Text taller or wider than the rectangle overflows it; clip it
    // with PushClip. Sizes as Fonts::MeasureText measures them.
    void AddText(std::string_view text, int fontSize, const Color& color, const ScreenRect& rect,
                 TextAnchor alignment = TextAnchor::UpperLeft, bool wrap = true,
                 FontStyle style = FontStyle::Regular);

    // Items added until the matching PopClip show only inside `rect` (and inside any enclosing clip).
    void PushClip(const ScreenRect& rect);
    void PopClip();

    void Clear();

    const std::vector<UiDrawItem>& Items() const { return items_; }
    std::string_view TextOf(const UiDrawItem& item) const;
    // The clip rectangle of an item; null when unclipped.
    const ScreenRect* ClipOf(const UiDrawItem& item) const;

  private:
    std::vector<UiDrawItem> items_;
    std::string text_;
    std::vector<ScreenRect> clips_;
    std::vector<int> clipStack_;
};

}  // namespace engine
