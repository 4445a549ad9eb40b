#include "game/player/input/UITouchPanelP.h"

#include <optional>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"

engine::StaticEvent<engine::Vector2> UITouchPanelP::OnChangeInput;

namespace {

// Where the finger is this frame; nothing when it is not down. Looked up by finger id, as touch indices
// shift whenever an earlier finger lifts.
std::optional<engine::Vector3> FingerPosition(int fingerId) {
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.fingerId == fingerId) return engine::Vector3(touch.position, 0.f);
    }
    return std::nullopt;
}

}  // namespace

void UITouchPanelP::OnPointerDown(engine::PointerEventData& eventData) {
    resetTouch = true;
    isTouched = true;
    touchedFingerID = eventData.pointerId;
    lastTouchPosition = FingerPosition(touchedFingerID).value_or(engine::Vector3(eventData.position, 0.f));
}

void UITouchPanelP::OnPointerUp(engine::PointerEventData& eventData) {
    // Another finger lifting from the panel leaves the tracked one alone.
    if (eventData.pointerId == touchedFingerID) isTouched = false;
}

void UITouchPanelP::OnEnable() {
    releaseLater.Kill();
}

void UITouchPanelP::Update() {
    if (!isTouched) return;
    const std::optional<engine::Vector3> position = FingerPosition(touchedFingerID);
    // A finger gone without a release would read as the screen's corner and swing the view there.
    if (!position) {
        isTouched = false;
        return;
    }
    if (*position == lastTouchPosition) return;
    const engine::Vector3 delta = *position - lastTouchPosition;
    lastTouchPosition = *position;
    if (resetTouch) {
        resetTouch = false;
        return;
    }
    OnChangeInput.Invoke({delta.x, delta.y});
}

void UITouchPanelP::OnDisable() {
    releaseLater.Kill();
    engine::Ref<UITouchPanelP> self(this);
    releaseLater = engine::Tweens::DelayedCall(
        DisableRelease,
        [self] {
            if (UITouchPanelP* panel = self.Get()) panel->isTouched = false;
        },
        true);
}

void UITouchPanelP::OnDestroy() {
    releaseLater.Kill();
}

void UITouchPanelP::OnApplicationFocus(bool) {
    isTouched = false;
}

void UITouchPanelP::OnApplicationPause(bool) {
    isTouched = false;
}

void UITouchPanelP::RegisterType() {
    engine::TypeRegistry::Component<UITouchPanelP>("UITouchPanelP");
}
