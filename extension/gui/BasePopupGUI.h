#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/gui/BaseGUI.h"

namespace engine {
class Button;
}

namespace VornExtension::GUI {

// A screen over the game that counts itself among the open popups from its opening until it has finished
// closing, and closes on any of its close buttons.
class BasePopupGUI : public BaseGUI {
  public:
    static void RegisterType();

    // Each closes the screen.
    std::vector<engine::Ref<engine::Button>> closeButtons;

    // Popups opened minus popups that finished closing; a popup opened twice counts once.
    static int OpeningCount();
    static bool HasOpeningPopup() { return OpeningCount() > 0; }

    void SetUp() override;
    void Open() override;
    void OnClosed() override;

  private:
    std::vector<engine::Subscription> closeClicks_;
    // This popup is in OpeningCount.
    bool counted_ = false;
};

}  // namespace VornExtension::GUI
