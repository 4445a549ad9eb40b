#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "extension/gui/BasePauseGUI.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class SkinDataP;

// The stage clear, opened when a room's checkpoint is first reached: game time stops, the first locked
// skin advances by one unlock step (and is offered for a rewarded video once complete), and Next goes on
// through the interstitial rule.
class CheckPointGUI : public VornExtension::GUI::BasePauseGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CheckPointGUI"; }

    // Shown on the screen; no code path grants it.
    static constexpr int coinReward = 100;
    // Seconds of real time the progress bar and its percentage take to advance.
    static constexpr float ProgressSeconds = 0.5f;

    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> getSkinButton;
    // Shown when a skin is offered, respectively when none is left to offer.
    engine::Ref<engine::GameObject> skinGroup;
    engine::Ref<engine::GameObject> noSkinGroup;
    // Show the offered skin's Avatar.
    std::vector<engine::Ref<engine::Image>> skinImages;
    // Filled 0..1 with the skin's unlock progress.
    engine::Ref<engine::Image> skinProgressImage;
    engine::Ref<engine::Text> skinProgressText;
    engine::Ref<engine::Text> coinText;

    // The skin offered by this opening; null when every skin is unlocked.
    std::shared_ptr<SkinDataP> nextSkin;

    // How often the screen has opened, over all launches ("clear_stage_open_count").
    static int OpenCount();
    static void SetOpenCount(int count);

    void SetUp() override;
    void Open() override;
    void Next();
    void GetSkin();

  private:
    void SetUpSkin(const std::shared_ptr<SkinDataP>& skin);

    std::vector<engine::Subscription> clicks_;
    engine::Tween fillTween_;
    engine::Tween percentTween_;
};
