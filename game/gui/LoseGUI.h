#pragma once
#include "extension/gui/BasePauseGUI.h"

// A pausing screen whose look is all authored; it has no behaviour of its own.
class LoseGUI : public VornExtension::GUI::BasePauseGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "LoseGUI"; }
};
