#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/gui/BasePauseGUI.h"

namespace engine {
class Button;
}

// The death screen: Replay passes the interstitial rule, then returns the player, alive, to the current
// room's start.
class RipGUI : public VornExtension::GUI::BasePauseGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "RipGUI"; }

    engine::Ref<engine::Button> replayButton;

    void SetUp() override;
    void Replay();

  private:
    engine::Subscription replayClick_;
};
