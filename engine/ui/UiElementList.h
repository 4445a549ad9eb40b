#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ScreenRect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// Every graphic of the visible canvases in drawing order (bottom first), laid out for this moment: what
// drawing and hit testing walk. Inactive objects and disabled graphics are left out.
class UiElementList {
  public:
    struct Element {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        // The graphic's local units to screen pixels.
        Matrix4 toScreen{1.f};
        // Screen corners: bottom-left, top-left, top-right, bottom-right.
        std::array<Vector2, 4> corners{};
        // The canvas groups' combined alpha and raycast flag.
        float alpha = 1.f;
        bool blocksRaycasts = true;
        // Inside a RectMask2D: only this screen area shows and can be hit.
        bool clipped = false;
        ScreenRect clip;
    };

    // Lays out every root canvas (scale, rectangles) and collects its graphics.
    void Build();
    const std::vector<Element>& Elements() const { return elements_; }

    // Raycast targets under `point`, topmost first: graphics with raycastTarget whose groups block
    // raycasts, inside their masks, and accepted by every raycast filter on or above them.
    void RaycastAll(Vector2 point, std::vector<RaycastResult>& results) const;
    // The topmost of those; gameObject is null when there is none.
    RaycastResult Raycast(Vector2 point) const;

  private:
    // What a visit hands down to the children of an object.
    struct Frame {
        CanvasGroup::State groups;
        bool clipped = false;
        ScreenRect clip;
        Matrix4 toScreen{1.f};
        bool hasRect = false;
        UiRect rect;
    };
    void Visit(GameObject& object, Canvas& canvas, const Frame& parent, bool root);
    bool Hits(const Element& element, Vector2 point) const;

    std::vector<Element> elements_;
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
