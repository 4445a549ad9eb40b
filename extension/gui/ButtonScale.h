#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace VornExtension::GUI {

// A button that shrinks while held and grows back when let go, tells every click by its object's name
// and plays the click sound.
class ButtonScale : public engine::Button {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ButtonScale"; }

    bool muteClickSound = false;
    // A finger is down on it.
    bool isPressed = false;
    // Local scale while pressed (1 otherwise).
    float zoomInScale = 0.9f;
    // Fraction of the remaining way to the target scale covered each frame, 0..1.
    float zoomSpeed = 0.5f;

    // The name of the scene object of every button clicked.
    static engine::StaticEvent<const std::string&> OnClickButtonCallback;
    std::function<void()> OnPointerDownCallback;

    // Only a click the button responds to is told and heard.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    engine::Transform& ScaledTransform() const;
};

}  // namespace VornExtension::GUI
