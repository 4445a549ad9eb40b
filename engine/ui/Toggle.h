#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// An on/off switch flipped by a tap; its `graphic` (a check mark) shows only while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "Toggle"; }

    Ref<Graphic> graphic;
    // Raised with the new state whenever it changes (not by SetIsOnWithoutNotify).
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& eventData) override;

    void OnEnable() override;

  private:
    void Set(bool on, bool notify);
    void ShowMark(bool instant);

    bool isOn_ = true;
};

}  // namespace engine
