#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between `minValue` and `maxValue` set by dragging a handle along a track. The fill rectangle
// stretches from the track's start to the value and the handle sits on it (both through their anchors,
// within their parents' rectangles). A press on the track jumps the value there; a press on the handle
// keeps the offset to where it was grabbed.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    static void RegisterType();

    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    const char* TypeName() const override { return "Slider"; }

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.f;
    float maxValue = 1.f;
    // Values are rounded to whole numbers.
    bool wholeNumbers = false;
    // Raised with the new value whenever it changes (not by SetValueWithoutNotify).
    Event<float> onValueChanged;

    // Clamped into the range (and rounded when whole).
    float Value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 along the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;

  private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    RectTransform* TrackRect() const;
    int Axis() const;
    bool Reversed() const;

    float value_ = 0.f;
    Vector2 grabOffset_{0.f, 0.f};
};

}  // namespace engine
