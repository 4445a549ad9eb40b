#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/gui/BaseGUI.h"

namespace engine {
class Button;
}

// The first launch's choice between third-person and first-person view, shown once per install.
class SelectViewGUI : public VornExtension::GUI::BaseGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SelectViewGUI"; }

    engine::Ref<engine::Button> tpsButton;
    engine::Ref<engine::Button> fpsButton;

    void SetUp() override;
    void SelectTPS() { SelectView(true); }
    void SelectFPS() { SelectView(false); }
    // Switches the player to that view, remembers that a view was chosen, logs "first_select_view" and
    // closes.
    void SelectView(bool value);

  private:
    engine::Subscription tpsClick_;
    engine::Subscription fpsClick_;
};
