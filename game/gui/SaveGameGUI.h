#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "extension/gui/BasePauseGUI.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// An offer after a death, paid with a rewarded video, with a countdown on real time (game time stands
// still): a video watched to the end takes the offer; declining, or letting the countdown run out, opens the
// death screen (RipGUI). A video closed early leaves the offer open without its countdown.
class SaveGameGUI : public VornExtension::GUI::BasePauseGUI {
  public:
    static void RegisterType();

    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> noThanksButton;
    // Filled from 1 down to 0 as the countdown runs.
    engine::Ref<engine::Image> progressImage;
    // Seconds of real time the offer waits.
    float timeWait = 5.f;
    // The running countdown; inactive once stopped or run out.
    engine::Tween progressTween;

    // What the offer grants.
    virtual void Accept() = 0;
    // The rewarded video's placement.
    virtual std::string AdsPlacement() const = 0;

    void SetUp() override;
    void Open() override;
    // Stops the countdown, however the offer closes.
    void Close() override;
    void OnClickReviveButton();
    void OnClickNoThanksButton();
    // Closes the offer and opens the death screen.
    void Deny();

    std::vector<engine::FieldProblem> ContentProblems() const override;

  protected:
    // The ID of the gameplay manager's current room; empty before a world is in.
    static std::string CurrentRoomID();

  private:
    void StopCountdown();

    std::vector<engine::Subscription> clicks_;
};
