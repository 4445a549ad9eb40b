/*
 * Drives the button in a circle through the booster manager: the reward button reports success,
 * OnClickUse asks the manager to start the booster, and the manager's state event returns to
 * OnUpdateState, which changes the look. OnClickUse does not touch the look itself, so the button
 * shows a running booster only once the manager has announced it. ToggleUse is the one place that
 * sets isUse and everything shown with it.
 */
#include "game/gui/BoosterButtonP.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/boosters/BoosterManagerP.h"
#include "game/boosters/BoosterP.h"
#include "game/gui/CountDownGroupP.h"
#include "game/gui/RewardButtonP.h"

void BoosterButtonP::Start() {
    if (booster && avatarImage && !booster->Avatar.empty())
        if (auto sprite = engine::Resources::LoadAsset<engine::Sprite>(booster->Avatar))
            avatarImage->sprite = sprite;
    stateChanged = BoosterManagerP::OnUpdateBoosterState.Add(
        [this](BoosterP& changed, bool use) { OnUpdateState(changed, use); });
    // Overrides whatever value the registered isUse field was given, and brings the groups, the
    // background and the reward button in line with it.
    ToggleUse(false);
    // The state event is already subscribed here, so the look follows the booster even without a
    // reward button.
    if (!rewardButton) return;
    got = rewardButton->OnGetSucess.Add([this] { OnClickUse(); });
    if (booster) {
        // A booster whose ID is "speed" gets the reward ID "use_booster_speed".
        rewardButton->SetID("use_booster_" + booster->ID);
        rewardButton->SetPrice(booster->Price);
    }
}

void BoosterButtonP::ToggleUse(bool use) {
    isUse = use;
    if (bgImage) {
        const std::shared_ptr<engine::Sprite>& background = use ? useBG : normalBG;
        if (background) bgImage->sprite = background;
    }
    if (useGroup) useGroup->SetActive(use);
    if (unuseGroup) unuseGroup->SetActive(!use);
    if (rewardButton) rewardButton->SetInteractable(!use);
}

void BoosterButtonP::OnClickUse() {
    BoosterManagerP* manager = BoosterManagerP::Ins();
    if (!manager) {
        engine::Log::Error("BoosterButtonP: there is no booster manager to start '" +
                           (booster ? booster->ID : std::string()) +
                           "'; the first scene needs a BoosterManagerP");
        return;
    }
    manager->UseBooster(booster);
}

void BoosterButtonP::OnUpdateState(const BoosterP& changed, bool use) {
    // The event can concern another booster, so this button reacts only to its own, matched by ID
    // and not by object.
    if (!booster || !changed.HasSameID(booster->ID)) return;
    ToggleUse(use);
    // The countdown starts from the booster's full TimeUse; the end event only switches the look
    // back.
    if (use && countDown) countDown->CountDown(static_cast<float>(changed.TimeUse));
}

// Reports just the two fields the button cannot work without; the images, groups and countdown may
// stay unset, as each is tested before use.
std::vector<engine::FieldProblem> BoosterButtonP::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (!booster) problems.push_back({"booster", "no booster to start: set it to a booster asset"});
    if (!rewardButton)
        problems.push_back({"rewardButton", "nothing to press: set it to the button's RewardButtonP"});
    return problems;
}

void BoosterButtonP::RegisterType() {
    engine::TypeRegistry::Component<BoosterButtonP>("BoosterButtonP")
        .Field("booster", &BoosterButtonP::booster)
        .Field("rewardButton", &BoosterButtonP::rewardButton)
        .Field("bgImage", &BoosterButtonP::bgImage)
        .Field("avatarImage", &BoosterButtonP::avatarImage)
        .Field("countDown", &BoosterButtonP::countDown)
        .Field("useGroup", &BoosterButtonP::useGroup)
        .Field("unuseGroup", &BoosterButtonP::unuseGroup)
        .Field("useBG", &BoosterButtonP::useBG)
        .Field("normalBG", &BoosterButtonP::normalBG)
        .Field("isUse", &BoosterButtonP::isUse);
}
