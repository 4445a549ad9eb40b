#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/gui/BasePopupGUI.h"

namespace engine {
class Button;
}

// The settings popup: stops the game while it is open (one pause of VornEManager's shared counter) and
// leads to the restart confirmation. Its sliders are SettingGroupP's; the sound and vibration switches are
// the settings controls placed in it.
class SettingGUIP : public VornExtension::GUI::BasePopupGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SettingGUIP"; }

    engine::Ref<engine::Button> restartGameButton;

    void SetUp() override;
    void Open() override;
    void Close() override;
    // Closes this screen and asks whether to start the game over.
    void RestartGame();

    // This screen holds a pause now.
    bool HoldsPause() const { return holdsPause_; }

  private:
    engine::Subscription restartClick_;
    // One pause however often it is opened, released once: a second Open (or a Close of a closed screen)
    // must not leave the game stopped for good, nor start it under another pausing screen.
    bool holdsPause_ = false;
};
