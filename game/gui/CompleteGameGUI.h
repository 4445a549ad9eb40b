#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/gui/BasePauseGUI.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The game complete, opened by the last room's checkpoint: the total play time and a restart from the first
// world.
class CompleteGameGUI : public VornExtension::GUI::BasePauseGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CompleteGameGUI"; }

    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Text> timeText;

    // "Total Time: " + minutes:seconds, each of at least two digits (3725 s read "62:05").
    static std::string TotalTimeText(int seconds);

    void Start() override;
    void Open() override;
    void Restart();

  private:
    engine::Subscription restartClick_;
};
