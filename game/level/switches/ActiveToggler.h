#pragma once
#include "game/level/switches/Toggler.h"

// Shows its own object in one state and hides it in the other, at once.
class ActiveToggler : public Toggler {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ActiveToggler"; }

    // The state in which the object is shown.
    bool activeOnOpen = true;

    // Whether the object is shown in that state.
    bool IsActive(bool isOpen) const { return isOpen == activeOnOpen; }

    void SetState(bool isOpen) override;
    void Open(std::function<void()> finish) override;
    void Close(std::function<void()> finish) override;
};
