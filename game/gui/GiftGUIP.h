#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/gui/BasePauseGUI.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class BuyButtonP;
class GiftOffer;

// The gift screen: offers a booster, a skin or a vehicle for a rewarded video (and for coins when it is
// priced), stopping the game while it is open. It grants at most once per offer it is set up with; its
// offer's close callback runs once when the screen closes, granted or not.
class GiftGUIP : public VornExtension::GUI::BasePauseGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "GiftGUIP"; }

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descText;
    // Hidden when the offer has no avatar, uncovering the icon behind it.
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Button> getButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<BuyButtonP> buyButton;
    // What is offered; the rewarded video plays under this placement.
    std::string id;
    // Grants the offer; cleared once it ran.
    std::function<void()> OnGet;

    void SetUp() override;
    // Shows `offer`. An offer still showing is closed first (its close callback runs).
    void SetUp(GiftOffer offer);
    void Open() override;

    // Plays the rewarded video; only a video watched to the end grants.
    void OnClickGet();
    // An interstitial under the ad limits, then the screen closes.
    void OnClickClose();
    void OnBuy();
    // Runs OnGet once, then closes the screen.
    void GetReward();

    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    engine::Subscription getClick_;
    engine::Subscription closeClick_;
    engine::Subscription buyDone_;
    // Counts set-ups, so a video that ends after its offer was replaced grants nothing.
    int offerSerial_ = 0;
};
