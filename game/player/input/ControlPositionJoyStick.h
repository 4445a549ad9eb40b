#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
class Joystick;
class RectTransform;
}  // namespace engine

// The movement area: wherever a thumb lands in it, its on-screen joystick (a child) jumps under the thumb
// and follows the drag. Every frame it reports the movement input, from the keyboard axes when a key is
// held (always full length) or else from the joystick (its analog deflection). One finger at a time
// works the joystick.
class ControlPositionJoyStick : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IDragHandler,
                                public engine::IPointerUpHandler,
                                public engine::IInitializePotentialDragHandler {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ControlPositionJoyStick"; }

    // The movement input of this frame: x to the right, y forward, length up to 1. Raised every frame,
    // zero included.
    static engine::StaticEvent<engine::Vector2> OnChangeMoveInput;

    engine::Ref<engine::Joystick> _mJoyStick;
    // Hide the joystick while no finger works it.
    bool disableWhenNotUse = false;
    // The joystick's rectangle, placed under the thumb in its parent (the area).
    engine::Ref<engine::RectTransform> JoyStickRect;

    // Works `joystick` from now on (null: none); the previous one is let go of.
    void SetMainJoyStick(engine::Joystick* joystick);
    // The input this frame's report carries.
    engine::Vector2 MoveInput() const;
    // An input script's thumb ("move"): on the stick until the next move, and put back on it whenever the
    // area is shown again (the play screen closes at a death and opens at the revival).
    void HoldScriptedInput(engine::Vector2 input);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

  protected:
    // For variants: after a joystick is attached, and when it raises its callbacks.
    virtual void Init() {}
    virtual void OnPointerDownCallback() {}
    virtual void OnDragCallback() {}
    virtual void OnPointerUpCallback() {}

  private:
    // Listens to the joystick's callbacks, and to no other joystick's.
    void Subscribe(engine::Joystick& joystick);
    // Shows the joystick while held, or always unless `disableWhenNotUse`.
    void ShowJoystick(bool held);
    // Lets go of the joystick without a finger (focus lost, paused, disabled).
    void ReleaseJoystick();

    // The finger working the joystick.
    std::optional<int> activePointer;
    // Callbacks of the joystick worked now.
    std::vector<engine::Subscription> joystickEvents;
};
