#pragma once
#include "extension/gui/BaseGUI.h"

// The holder of the coin bar over play; the bar's own widgets do the work.
class CurrencyGUI : public VornExtension::GUI::BaseGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CurrencyGUI"; }
};
