/*
 * Turns pointer events into button events, testing IsResponsive before clicks and downs but not
 * before ups; taps and calls from code share Press.
 */
#include "engine/ui/Button.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

StaticEvent<const Button&> Button::OnPointerClicked;

void Button::Press() {
    if (IsResponsive()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsResponsive()) OnPointerClicked.Invoke(*this);
    // Tests again, so a static listener that makes the button unresponsive stops onClick.
    Press();
}

void Button::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsResponsive()) onPointerDown.Invoke(eventData);
}

void Button::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    onPointerUp.Invoke(eventData);
}

void Button::RegisterType() {
    TypeRegistry::Component<Button>("Button").Base<Selectable>();
}

}  // namespace engine
