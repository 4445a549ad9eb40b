/*
 * Maps a pointer position on a track to a value in a range, and the value back to the anchors of
 * the fill and the handle. Pointer input becomes a 0..1 fraction in UpdateDrag and reaches Set
 * through SetNormalizedValue. Set is where the setters meet: it clamps, stores, redraws and then
 * notifies. A press either records an offset on the handle or moves the value at once, and later
 * drags subtract that offset.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::ClampValue(float value) const {
    // std::clamp needs its limits in order, so minValue 10 with maxValue 0 is treated as the range
    // 0 to 10.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::Value() const {
    // Clamped on reading as well, because the limits may have changed since value_ was stored.
    return ClampValue(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. Swapped limits work: from 10 to 0, the value 2 gives
    // 0.8.
    if (maxValue == minValue) return 0.f;
    return std::clamp((Value() - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float normalized) {
    // From 10 to 20, 0.25 gives 12.5, which ClampValue rounds to 13 when wholeNumbers is on.
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.f, 1.f));
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    // Compares clamped values: setting 5 on a slider already at its maximum of 1 raises nothing.
    const bool changed = clamped != Value();
    value_ = clamped;
    UpdateVisuals();
    // Raised last, so a listener finds the value and the visuals already up to date.
    if (changed && notify) onValueChanged.Invoke(clamped);
}

int Slider::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

// Pointer positions are measured in the handle's parent, or in the fill's parent when there is no
// handle. With neither, dragging has no effect.
RectTransform* Slider::TrackRect() const {
    if (RectTransform* handle = handleRect.Get()) return handle->ParentRect();
    if (RectTransform* fill = fillRect.Get()) return fill->ParentRect();
    return nullptr;
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min{0.f, 0.f};
        Vector2 max{1.f, 1.f};
        // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed; across the track it keeps the
        // full 0 to 1.
        if (Reversed())
            min[axis] = 1.f - n;
        else
            max[axis] = n;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min{0.f, 0.f};
        Vector2 max{1.f, 1.f};
        // Equal anchors pin the handle to a point along the axis: 0.3, or 0.7 when reversed.
        min[axis] = max[axis] = Reversed() ? 1.f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* track = TrackRect();
    if (!track) return;
    const int axis = Axis();
    const UiRect rect = track->Rect();
    if (rect.Size()[axis] <= 0.f) return;
    const Vector2 local = track->ScreenToLocalPoint(eventData.position) - grabOffset_;
    // On a track from -100 to 100, a pointer at 50 gives 0.75, and the reversed direction turns
    // that into 0.25.
    float n = std::clamp((local[axis] - rect.Min()[axis]) / rect.Size()[axis], 0.f, 1.f);
    if (Reversed()) n = 1.f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsResponsive()) return;
    // Reset first, so a press on the track does not inherit the offset of an earlier grab.
    grabOffset_ = {0.f, 0.f};
    RectTransform* handle = handleRect.Get();
    RectTransform* track = TrackRect();
    if (handle && track && handle->IsActiveAndEnabled() && handle->ContainsScreenPoint(eventData.position)) {
        // Grabbing the handle off-centre must not make it jump under the finger.
        const Vector2 handleCenter = Vector2(track->transform().InverseTransformPoint(
            handle->transform().TransformPoint(Vector3(handle->Rect().Center(), 0.f))));
        // With the handle's centre at 40 and the pointer at 46 the offset is 6, and dragging to 56
        // puts the centre at 50. The value stays untouched until then.
        grabOffset_ = track->ScreenToLocalPoint(eventData.position) - handleCenter;
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each event, so a slider disabled in mid-drag stops following.
    if (IsResponsive()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::RegisterType() {
    TypeRegistry::Enum<Slider::Direction>("SliderDirection",
                                          {{"LeftToRight", Slider::Direction::LeftToRight},
                                           {"RightToLeft", Slider::Direction::RightToLeft},
                                           {"BottomToTop", Slider::Direction::BottomToTop},
                                           {"TopToBottom", Slider::Direction::TopToBottom}});
    // `value` binds to value_ directly, without clamping or notifying; Value() brings it into
    // range when read.
    TypeRegistry::Component<Slider>("Slider")
        .Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_);
}

}  // namespace engine
