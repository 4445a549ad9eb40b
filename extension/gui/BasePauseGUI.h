#pragma once
#include "extension/gui/BasePopupGUI.h"

namespace VornExtension::GUI {

// A popup that stops game time while it is open: it holds one pause of VornEManager's shared counter from
// its opening until its close begins, however often it is opened.
class BasePauseGUI : public BasePopupGUI {
  public:
    static void RegisterType();

    // This screen holds a pause now.
    bool isPaused = false;

    void Open() override;
    void Close() override;
};

}  // namespace VornExtension::GUI
