#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/gui/BasePauseGUI.h"

namespace engine {
class Button;
}

// The restart confirmation (the end gate, the settings screen): wipes the progress and starts again from the
// first world.
class RestartGameGUIP : public VornExtension::GUI::BasePauseGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "RestartGameGUIP"; }

    engine::Ref<engine::Button> restartGameButton;

    void SetUp() override;
    void RestartGame();

  private:
    engine::Subscription restartClick_;
};
