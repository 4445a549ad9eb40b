#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ScreenRect.h"
#include "engine/ui/UiRect.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectMask2D;

// The rectangle of a UI object, laid out in its parent's rectangle. The anchors (0..1 of the parent's
// size) pin the corners, or one point, to the parent; the pivot (0..1 of its own size) is the point it is
// placed, turned and scaled around; the anchored position moves the pivot away from the anchors'
// reference point; the size delta is the size beyond the anchors' span (the whole size for point anchors).
// It sits next to the object's Transform and keeps the Transform's local x and y on the pivot, so the
// Transform's world position is the pivot on screen (screen pixels under an overlay canvas). Moving the
// Transform directly (a tween, a parent change) moves the anchored position with it; resizing the parent
// keeps the anchored position. The rectangle of a root (no RectTransform above) is its size delta.
class RectTransform final : public Component {
  public:
    static void RegisterType();

    enum class Axis { Horizontal, Vertical };

    const char* TypeName() const override { return "RectTransform"; }

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    // Both anchors at once.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    // Canvas units.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // The lower-left corner relative to the lower-left anchor, and the upper-right corner relative to the
    // upper-right anchor (a stretched rectangle's margins).
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Makes the rectangle `size` long along `axis` by changing the size delta, anchors untouched.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in its own local units, relative to the pivot.
    UiRect Rect() const;
    // Corners in world space (screen pixels under an overlay canvas): bottom-left, top-left, top-right,
    // bottom-right.
    std::array<Vector3, 4> WorldCorners() const;
    // The screen area the rectangle covers (the bounds of its corners).
    ScreenRect GetScreenRect() const;
    // A screen point in the rectangle's local units (relative to the pivot).
    Vector2 ScreenToLocalPoint(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The RectTransform of the parent object; null for a root.
    RectTransform* ParentRect() const;
    // The point of the parent's rectangle (in the parent's local units) that the anchored position is
    // measured from: the anchors' span interpolated by the pivot.
    Vector2 AnchorReference() const;

    // For the layout pass: brings the Transform in line with the anchors, assuming the canvas above is
    // placed. Queries above do it (and place the canvas) themselves.
    void Sync() const;
    // For the layout pass: Rect() without placing the canvas above.
    UiRect LocalRect() const;
    // The same two, given the parent's rectangle (a pass from the canvas down knows it already).
    void SyncWithin(const UiRect& parentRect) const;
    UiRect LocalRectWithin(const UiRect& parentRect) const;

    // The object's UI components, kept here by themselves from when they wake to when they go, so the
    // layout pass finds them without searching the object.
    template <class Part>
    const std::vector<Part*>& Parts() const;
    void Attach(Graphic& graphic) { parts_.graphics.push_back(&graphic); }
    void Attach(CanvasGroup& group) { parts_.groups.push_back(&group); }
    void Attach(RectMask2D& mask) { parts_.masks.push_back(&mask); }
    void Detach(const Component& part);

    void Awake() override;

  private:
    // Places the root canvas and syncs every RectTransform from the root down to this one.
    void Refresh() const;
    Vector2 AnchorReferenceWithin(const UiRect& parentRect) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
    mutable Vector2 anchoredPosition_{0.f, 0.f};
    // What the last sync wrote, to tell outside moves of the Transform from our own.
    mutable Vector2 anchorReference_{0.f, 0.f};
    mutable Vector2 lastLocal_{0.f, 0.f};
    mutable bool placed_ = false;

    struct PartLists {
        PartLists() = default;
        // A copy of the component belongs to another object: it starts with no parts.
        PartLists(const PartLists&) {}
        PartLists& operator=(const PartLists&) { return *this; }
        std::vector<Graphic*> graphics;
        std::vector<CanvasGroup*> groups;
        std::vector<RectMask2D*> masks;
    };
    PartLists parts_;
};

template <>
inline const std::vector<Graphic*>& RectTransform::Parts<Graphic>() const {
    return parts_.graphics;
}
template <>
inline const std::vector<CanvasGroup*>& RectTransform::Parts<CanvasGroup>() const {
    return parts_.groups;
}
template <>
inline const std::vector<RectMask2D*>& RectTransform::Parts<RectMask2D>() const {
    return parts_.masks;
}

}  // namespace engine
