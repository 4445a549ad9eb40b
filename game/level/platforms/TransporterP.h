#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Base of the transporters that wait for the player and set off once when it steps into their trigger
// volume (a lift, a ship); a reset puts them back to wait again.
class TransporterP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "TransporterP"; }

    // Shown while the transporter waits for the player (an arrow, say).
    engine::Ref<engine::GameObject> guide;
    // Has left; entering again does nothing until a reset.
    bool isMoved = false;

    // Back to the start, waiting.
    virtual void ResetPosition();
    // Sets off.
    virtual void Go();
    // Counts as gone without moving.
    virtual void Back();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void ShowGuide(bool shown);
};
