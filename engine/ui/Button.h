#pragma once
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that does something when tapped: a press and release on it, not taken over by a drag.
// Pointer down and up are told too (for buttons held down: jump, fly up, fly down).
class Button : public Selectable, public IPointerClickHandler {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "Button"; }

    Event<> onClick;
    // Every click a pointer gives any responsive button, before its onClick (recorded play writes them as
    // taps).
    static StaticEvent<const Button&> OnPointerClicked;
    // Down only while the button responds; up whenever a press ends, so a hold always ends.
    Event<const PointerEventData&> onPointerDown;
    Event<const PointerEventData&> onPointerUp;

    // Clicks as a tap would, if the button responds.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
};

}  // namespace engine
