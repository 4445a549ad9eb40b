#pragma once
#include <functional>

#include "engine/core/Component.h"

// One part of a level with an open and a closed state (a gate, a lid, a trapdoor leaf, objects switched
// on and off). It does nothing by itself: map buttons, chests and trapdoors drive it.
class Toggler : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "Toggler"; }

    // Jumps to the state at once, stopping any transition.
    virtual void SetState(bool isOpen) = 0;
    // Goes to the open state; `finish` (may be empty) runs when the opening is complete, never when it is
    // cancelled by a later Open, Close or SetState.
    virtual void Open(std::function<void()> finish) = 0;
    virtual void Close(std::function<void()> finish) = 0;
};
