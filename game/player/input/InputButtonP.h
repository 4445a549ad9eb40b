#pragma once
#include <string>

#include "engine/ui/Button.h"

// An on-screen button held down for an action (jump, fly up, fly down): it reports its press, hold and
// release to the input manager under its ID.
class InputButtonP : public engine::Button {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "InputButtonP"; }

    // "Jump", "Up" or "Down" on the play screen.
    std::string ID;

    // Held now (a press taken while the button responded, not yet let go).
    bool IsPressed() const { return isPressed; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    // Ends a hold: the entry sees the release this frame.
    void Release();

    bool isPressed = false;
};
