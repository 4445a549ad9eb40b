#pragma once

#include "extension/gui/BaseGUI.h"

// The coin bar's screen, open over play: it has no behaviour of its own; its content holds the bar.
class CurrencyGUI : public VornExtension::GUI::BaseGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CurrencyGUI"; }
};
