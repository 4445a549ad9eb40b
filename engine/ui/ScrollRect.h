#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IScrollHandler.h"

namespace engine {

class RectTransform;

// Moves a content rectangle larger than its viewport under the finger, kept within the viewport's edges
// (the content never leaves a gap). After a release the content glides on and slows down (`inertia`).
// Positions are normalised 0..1: vertically 1 shows the top of the content, 0 its bottom; horizontally 0
// shows its left end. The content should be a child of the viewport.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ScrollRect"; }

    Ref<RectTransform> content;
    // The visible area (this object's rectangle when empty).
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // The part of the glide speed left after one second.
    float decelerationRate = 0.135f;
    // Canvas units per notch of the mouse wheel.
    float scrollSensitivity = 20.f;
    // Raised with the normalised position whenever the content moved.
    Event<Vector2> onValueChanged;

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    // Canvas units per second of the glide.
    Vector2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0.f, 0.f}; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void LateUpdate() override;

  private:
    RectTransform* View() const;
    // Content and viewport extents in the content's parent's units.
    struct Bounds {
        Vector2 min{0.f, 0.f};
        Vector2 max{0.f, 0.f};
        Vector2 Size() const { return max - min; }
    };
    Bounds ContentBounds() const;
    Bounds ViewBounds() const;
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float position);
    // How far the content has to move to close any gap at the viewport's edges.
    Vector2 OutOfBounds(Vector2 shift) const;
    void MoveContent(Vector2 anchoredPosition);
    void ReportIfMoved();

    bool dragging_ = false;
    Vector2 pointerStart_{0.f, 0.f};
    Vector2 contentStart_{0.f, 0.f};
    Vector2 velocity_{0.f, 0.f};
    Vector2 previousContent_{0.f, 0.f};
    Vector2 reported_{0.f, 0.f};
    bool reportedOnce_ = false;
};

}  // namespace engine
