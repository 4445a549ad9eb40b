#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/AxisOptions.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// An on-screen stick: a round `background` with a `handle` dragged inside it. The input is the finger's
// offset from the background's centre in background radii, each axis in -1..1, zero inside the dead zone
// and when released; the handle shows it, reaching `HandleRange()` radii at full deflection. The object
// itself is the touch area (it needs a raycast target graphic); `background` is a child of it, `handle` a
// child of the background. Variants move the background under the thumb (FloatingJoystick,
// DynamicJoystick).
class Joystick : public Component,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "Joystick"; }

    AxisOptions axisOptions = AxisOptions::Both;
    // Report a snapped axis: -1, 0 or 1 (eight directions when both axes are read).
    bool snapX = false;
    bool snapY = false;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;

    // The current deflection; zero when released. Written by the pointer handlers.
    Vector2 input{0.f, 0.f};

    // Raised by the pointer handlers, after they have done their work.
    Event<> OnPointerDownCallBack;
    Event<> OnDragCallBack;
    Event<> OnPointerUpCallBack;

    // The axes as read by the game: snapped when asked, else the raw input.
    float Horizontal() const;
    float Vertical() const;
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    // Radii of the background the handle may travel (never negative).
    float HandleRange() const { return handleRange_; }
    void SetHandleRange(float range);
    // Deflection (in radii) below which the input reads zero (never negative).
    float DeadZone() const { return deadZone_; }
    void SetDeadZone(float deadZone);

    // Centres the handle in the background and finds the canvas; done once when the joystick starts, or
    // by whoever attaches it first.
    virtual void SetUp();
    bool IsSetUp() const { return setUp_; }
    // -1, 0 or 1 for an axis of the input, by the snapping rules.
    float SnapFloat(float value, AxisOptions snapAxis) const;
    // The anchored position that puts the background's centre at a screen point.
    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPosition) const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    // The stick follows the finger from the first pixel.
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    // Turns a drag's deflection into the input: `magnitude` and `normalised` of the raw deflection (in
    // radii), `radius` of the background in its own units, `camera` null for overlay canvases. The base
    // applies the dead zone and limits the length to 1; variants move the background first.
    virtual void HandleInput(float magnitude, Vector2 normalised, Vector2 radius, const Camera* camera);

    // The canvas the joystick is drawn on (found by SetUp).
    Canvas* GetCanvas() const { return canvas_; }

    void Start() override;

  private:
    void FormatInput();

    float handleRange_ = 1.f;
    float deadZone_ = 0.f;
    bool setUp_ = false;
    Canvas* canvas_ = nullptr;
};

}  // namespace engine
