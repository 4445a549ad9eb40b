#pragma once
#include "extension/gui/BaseGUI.h"

// A white flash over the game (the world gate, a bot's catch or hit): it closes itself as soon as it has
// shown, so its close callback runs at the height of the flash. Game time runs on.
class FlashGUI : public VornExtension::GUI::BaseGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "FlashGUI"; }

    void OnOpened() override;
};
