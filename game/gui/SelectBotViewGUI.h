#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/gui/BaseGUI.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The bot-preview scene's view choice: the chosen view is framed and stored at once, and Play starts the
// game's scene (build index 1) in it.
class SelectBotViewGUI : public VornExtension::GUI::BaseGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SelectBotViewGUI"; }

    engine::Ref<engine::Button> tpsButton;
    engine::Ref<engine::Button> fpsButton;
    engine::Ref<engine::Button> playButton;
    // The selection frames.
    engine::Ref<engine::GameObject> tpsBorder;
    engine::Ref<engine::GameObject> fpsBorder;

    void SetUp() override;
    void SelectTPS();
    void SelectFPS();
    void SelectView(bool value);
    // Replaces the current scene by the game's, then closes.
    void PlayClickButton();

  private:
    engine::Subscription tpsClick_;
    engine::Subscription fpsClick_;
    engine::Subscription playClick_;
};
