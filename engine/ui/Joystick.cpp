/*
 * Turns pointer events into a stick deflection and moves the handle to match. A press runs the
 * drag path, which measures the pointer from the background's centre in radii, drops a locked
 * axis, lets HandleInput apply the dead zone and length limit, then places the handle. The
 * handlers share `input`, which stays unsnapped; snapping happens when an axis is read. SetUp must
 * run before dragging, since the handle's placement relies on centred anchors and pivot.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Zero gives -1, so callers must deal with it first, as SnapFloat does.
float Sign(float value) {
    return value > 0.f ? 1.f : -1.f;
}

}  // namespace

float Joystick::Horizontal() const {
    return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x;
}

float Joystick::Vertical() const {
    return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y;
}

void Joystick::SetHandleRange(float range) {
    handleRange_ = std::fabs(range);
}

void Joystick::SetDeadZone(float deadZone) {
    deadZone_ = std::fabs(deadZone);
}

void Joystick::SetUp() {
    // Registered fields bind straight to the members, so a negative loaded value is folded to
    // positive here.
    SetHandleRange(handleRange_);
    SetDeadZone(deadZone_);
    canvas_ = gameObject().GetComponentInParent<Canvas>();
    if (RectTransform* back = background.Get()) back->SetPivot({0.5f, 0.5f});
    if (RectTransform* knob = handle.Get()) {
        knob->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        knob->SetPivot({0.5f, 0.5f});
        knob->SetAnchoredPosition({0.f, 0.f});
    }
    setUp_ = true;
}

void Joystick::Start() {
    if (!setUp_) SetUp();
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0.f) return 0.f;
    if (axisOptions != AxisOptions::Both) return Sign(value);
    // Both axes: eight directions, each a 45° sector around its direction.
    const float length = glm::length(input);
    if (length <= 0.f) return 0.f;
    // Clamped because rounding could push the ratio past 1, where acos yields NaN. Input (0.3,
    // 0.9) lies about 18° from up: horizontal snaps to 0, vertical to 1.
    const float fromUp = glm::degrees(std::acos(std::clamp(input.y / length, -1.f, 1.f)));
    if (snapAxis == AxisOptions::Horizontal) return fromUp < 22.5f || fromUp > 157.5f ? 0.f : Sign(value);
    if (snapAxis == AxisOptions::Vertical) return fromUp > 67.5f && fromUp < 112.5f ? 0.f : Sign(value);
    return value;
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPosition) const {
    RectTransform* back = background.Get();
    if (!back) return {0.f, 0.f};
    RectTransform* area = back->ParentRect();
    if (!area) return {0.f, 0.f};
    return area->ScreenToLocalPoint(screenPosition) - back->AnchorReference();
}

void Joystick::FormatInput() {
    if (axisOptions == AxisOptions::Horizontal) input.y = 0.f;
    if (axisOptions == AxisOptions::Vertical) input.x = 0.f;
}

void Joystick::HandleInput(float magnitude, Vector2 normalised, Vector2, const Camera*) {
    // Lengths between the dead zone and 1 pass unscaled: with a dead zone of 0.2, 0.2 reads 0 but
    // 0.21 stays 0.21.
    if (magnitude <= deadZone_)
        input = {0.f, 0.f};
    else if (magnitude > 1.f)
        input = normalised;
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    // A press off-centre deflects the stick at once, so the drag callback fires before the press
    // callback.
    OnDrag(eventData);
    OnPointerDownCallBack.Invoke();
}

void Joystick::OnDrag(PointerEventData& eventData) {
    RectTransform* back = background.Get();
    if (!back) return;
    const UiRect area = back->Rect();
    const Vector2 radius = area.Size() * 0.5f;
    const Vector2 center{back->transform().TransformPoint(Vector3(area.Center(), 0.f))};
    const Vector3 scale = back->transform().LossyScale();
    // Pointer positions are pixels, so the radius is scaled too: radius 100 at scale 2 makes a
    // 100-pixel offset read 0.5. A zero radius gives zero input instead of a division by zero.
    const Vector2 screenRadius = radius * Vector2(std::fabs(scale.x), std::fabs(scale.y));
    if (screenRadius.x > 0.f && screenRadius.y > 0.f)
        input = (eventData.position - center) / screenRadius;
    else
        input = {0.f, 0.f};
    // Must precede the length: with a horizontal stick, (0.6, 0.8) counts as 0.6, not 1.
    FormatInput();
    const float magnitude = glm::length(input);
    HandleInput(magnitude, magnitude > 0.f ? input / magnitude : Vector2(0.f), radius, nullptr);
    if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition(input * radius * handleRange_);
    OnDragCallBack.Invoke();
}

void Joystick::OnPointerUp(PointerEventData&) {
    // Cleared before the callback, so listeners already read a released stick.
    input = {0.f, 0.f};
    if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition({0.f, 0.f});
    OnPointerUpCallBack.Invoke();
}

void Joystick::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Joystick::RegisterType() {
    TypeRegistry::Component<Joystick>("Joystick")
        .Field("handleRange", &Joystick::handleRange_)
        .Field("deadZone", &Joystick::deadZone_)
        .Field("axisOptions", &Joystick::axisOptions)
        .Field("snapX", &Joystick::snapX)
        .Field("snapY", &Joystick::snapY)
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle);
}

}  // namespace engine
