/*
 * Shows the background under the thumb for the length of a press and hides it otherwise. Without a
 * background, the press and release still reach the base joystick.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void FloatingJoystick::SetUp() {
    Joystick::SetUp();
    if (RectTransform* back = background.Get()) back->gameObject().SetActive(false);
}

void FloatingJoystick::OnPointerDown(PointerEventData& eventData) {
    if (RectTransform* back = background.Get()) {
        // Placed before it is shown and before the base handles the press, so the base works with
        // the background already under the thumb.
        back->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
        back->gameObject().SetActive(true);
    }
    Joystick::OnPointerDown(eventData);
}

void FloatingJoystick::OnPointerUp(PointerEventData& eventData) {
    if (RectTransform* back = background.Get()) back->gameObject().SetActive(false);
    Joystick::OnPointerUp(eventData);
}

void FloatingJoystick::RegisterType() {
    TypeRegistry::Component<FloatingJoystick>("FloatingJoystick").Base<Joystick>();
}

}  // namespace engine
