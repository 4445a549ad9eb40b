/*
 * Runs a pause screen that counts its openings, may ask for a rating, shows a coin amount and
 * moves the next locked skin one step towards its unlock. Open does this work and passes the skin
 * to SetUpSkin, which advances the progress and animates from the old value to the new one. The
 * skin stays in nextSkin for GetSkin, which grants it after a finished rewarded video. Next leaves
 * by another path, handing the close to an interstitial request.
 */
#include "game/gui/CheckPointGUI.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "extension/GameExtensions.h"
#include "game/data/ListShopDataP.h"
#include "game/data/SkinDataP.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/Services.h"
#include "game/gui/PercentText.h"

namespace {
constexpr const char* OpenCountKey = "clear_stage_open_count";
}  // namespace

// The count lives in the player preferences, not in the object, and reads 0 before the first
// opening.
int CheckPointGUI::OpenCount() {
    return engine::PlayerPrefs::GetInt(OpenCountKey, 0);
}

void CheckPointGUI::SetOpenCount(int count) {
    engine::PlayerPrefs::SetInt(OpenCountKey, count);
}

void CheckPointGUI::SetUp() {
    BasePauseGUI::SetUp();
    // Clearing first keeps one subscription per button if SetUp runs again; otherwise a press
    // could call its handler twice.
    clicks_.clear();
    if (nextButton) clicks_.push_back(nextButton->onClick.Add([this] { Next(); }));
    if (getSkinButton) clicks_.push_back(getSkinButton->onClick.Add([this] { GetSkin(); }));
}

void CheckPointGUI::Open() {
    BasePauseGUI::Open();
    SetOpenCount(OpenCount() + 1);
    const RatePromptRules rules = Services::RemoteRatePromptRules();
    // The count already includes this opening: with LevelShowRate 3 and UseRate on, the first two
    // openings do not ask, while the third and later ones do.
    if (OpenCount() >= rules.LevelShowRate && rules.UseRate) VornExtension::GameExtensions::RateApp();
    const DataManagerP* data = DataManagerP::Ins();
    const std::shared_ptr<ShopDataP> locked =
        data && data->ShopSkins ? data->ShopSkins->LockedSkin() : nullptr;
    // The cast gives null when there is no locked entry or when it is not a SkinDataP; both cases
    // show the "no skin" group.
    nextSkin = std::dynamic_pointer_cast<SkinDataP>(locked);
    SetUpSkin(nextSkin);
    // Only displays the amount; no coins are added here.
    if (coinText) coinText->text = fmt::format("+{}", coinReward);
}

// Advances the skin's progress as well as showing it, so each call with a skin counts as one step
// and must not be used as a mere refresh.
void CheckPointGUI::SetUpSkin(const std::shared_ptr<SkinDataP>& skin) {
    if (skinGroup) skinGroup->SetActive(skin != nullptr);
    if (noSkinGroup) noSkinGroup->SetActive(skin == nullptr);
    // Stopped before the null check, so an animation from an earlier opening cannot write over the
    // new values, even when there is no skin now.
    fillTween_.Kill();
    percentTween_.Kill();
    if (!skin) {
        if (getSkinButton) getSkinButton->gameObject().SetActive(false);
        return;
    }
    // Must be read before the progress is raised below; otherwise both ends of the animation would
    // be equal.
    const float from = skin->UnlockPercent();
    // The fill tween reads its starting point from the image itself, so the old value has to be in
    // place before it is created.
    if (skinProgressImage) skinProgressImage->fillAmount = from;
    if (skinProgressText) skinProgressText->text = PercentText(from);
    skin->SetUnlockProgress(skin->UnlockProgress() + 1);
    const float to = skin->UnlockPercent();
    if (skinProgressImage) {
        engine::Image* image = skinProgressImage.Get();
        fillTween_ =
            engine::Tweens::To([image] { return image->fillAmount; },
                               [image](float fill) { image->fillAmount = fill; }, to, ProgressSeconds)
                .SetEase(engine::Ease::Linear)
                .SetUpdate(true)
                .SetTarget(image);
    }
    const bool canUnlock = skin->CanUnlock();
    if (getSkinButton) getSkinButton->gameObject().SetActive(canUnlock);
    // The unlock happens as soon as the progress suffices, without a press; owning the skin is a
    // separate step in GetSkin.
    if (canUnlock) skin->Unlock();
    if (!skin->Avatar.empty()) {
        const std::shared_ptr<engine::Sprite> avatar =
            engine::Resources::LoadAsset<engine::Sprite>(skin->Avatar);
        for (const engine::Ref<engine::Image>& image : skinImages)
            if (image && avatar) image->sprite = avatar;
    }
    if (skinProgressText) {
        engine::Text* label = skinProgressText.Get();
        // The label holds text, so the tween runs over the number and formats it at each step;
        // unlike the fill tween it is given its start value directly.
        percentTween_ = engine::Tweens::Value(from, to, ProgressSeconds,
                                              [label](float value) { label->text = PercentText(value); })
                            .SetEase(engine::Ease::Linear)
                            .SetUpdate(true)
                            .SetTarget(label);
    }
}

void CheckPointGUI::Next() {
    GameplayManagerP* gameplay = GameplayManagerP::Ins();
    // The close may run after an ad, when this screen may be gone, so it holds a Ref and tests it
    // instead of capturing `this`.
    auto close = [self = engine::Ref<CheckPointGUI>(this)] {
        if (self) self->Close();
    };
    // With no gameplay manager to show the ad, the screen closes at once, so the player is not
    // stuck on it.
    if (!gameplay) {
        close();
        return;
    }
    gameplay->ShowInter("next_" + DataManagerP::CurrentViewName(), std::move(close));
}

void CheckPointGUI::GetSkin() {
    if (!nextSkin) return;
    // A copy for the callback: nextSkin may change if the screen opens again, but the reward must
    // go to the skin whose video was started.
    const std::shared_ptr<SkinDataP> skin = nextSkin;
    Services::ShowRewardedVideo("get_skin_" + skin->ID,
                                [self = engine::Ref<CheckPointGUI>(this), skin](bool finished) {
                                    if (!finished) return;
                                    // Granted before the screen is tested, so the player gets the
                                    // skin even if the screen has gone; an unfinished video grants
                                    // nothing and leaves the screen open.
                                    skin->Own();
                                    if (self) self->Close();
                                });
}

void CheckPointGUI::RegisterType() {
    engine::TypeRegistry::Component<CheckPointGUI>("CheckPointGUI")
        .Base<VornExtension::GUI::BasePauseGUI>()
        .Field("nextButton", &CheckPointGUI::nextButton)
        .Field("getSkinButton", &CheckPointGUI::getSkinButton)
        .Field("skinGroup", &CheckPointGUI::skinGroup)
        .Field("noSkinGroup", &CheckPointGUI::noSkinGroup)
        .Field("skinImages", &CheckPointGUI::skinImages)
        .Field("skinProgressImage", &CheckPointGUI::skinProgressImage)
        .Field("skinProgressText", &CheckPointGUI::skinProgressText)
        .Field("coinText", &CheckPointGUI::coinText);
}
