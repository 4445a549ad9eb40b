#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "extension/gui/BasePopupGUI.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace VornExtension::GUI {

class RateStar;

// The rating prompt: one choice of stars per opening; enough stars send the player to the store page.
// Opened by GameExtensions::RateApp.
class RateGUI : public BasePopupGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "RateGUI"; }

    // Seconds of real time between a choice and the close.
    float timeDelayClose = 0.5f;
    // Fewest stars that open the store page.
    int minStar = 4;
    std::shared_ptr<engine::Sprite> activeSprite;
    std::shared_ptr<engine::Sprite> deactiveSprite;
    // In display order; numbered 1, 2, ... at set-up.
    std::vector<engine::Ref<RateStar>> stars;
    engine::Ref<engine::Button> closeButton;
    // A choice was made in this opening.
    bool rated = false;

    // Stars chosen; 0 when the prompt was closed without a choice.
    static engine::StaticEvent<int> OnRate;

    void SetUp() override;
    void Open() override;
    void OnClickClose();
    void OnSelect(int star);

  private:
    engine::Subscription closeClicked_;
    engine::Tween closing_;
};

}  // namespace VornExtension::GUI
