/*
 * Shows one offer at a time and grants it after a finished rewarded video or a purchase; both ways
 * end in GetReward, which runs the grant and closes the screen. The SetUp without arguments wires
 * the buttons, and the one taking an offer fills the screen and raises a serial number. The ad
 * callbacks remember that number, so an answer belonging to an earlier offer is dropped.
 */
#include "game/gui/GiftGUIP.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GiftOffer.h"
#include "game/flow/Services.h"
#include "game/gui/BuyButtonP.h"

void GiftGUIP::SetUp() {
    BasePauseGUI::SetUp();
    if (getButton) getClick_ = getButton->onClick.Add([this] { OnClickGet(); });
    if (closeButton) closeClick_ = closeButton->onClick.Add([this] { OnClickClose(); });
    if (buyButton) buyDone_ = buyButton->OnBuy.Add([this] { OnBuy(); });
}

void GiftGUIP::SetUp(GiftOffer offer) {
    // The offer showing must hear that its screen closed, or whoever made it waits for good.
    if (IsOpen()) Close();
    ++offerSerial_;
    id = std::move(offer.id);
    OnGet = std::move(offer.OnGet);
    // Has to follow the Close above, so that the old offer's closing does not set off the new
    // offer's callback.
    OnClose(std::move(offer.OnClose));
    if (buyButton) {
        buyButton->gameObject().SetActive(offer.canBuy);
        buyButton->SetPrice(offer.price);
    }
    if (nameText) nameText->text = offer.name;
    if (descText) descText->text = offer.description;
    if (avatarImage) {
        std::shared_ptr<engine::Sprite> sprite;
        if (!offer.avatar.empty()) sprite = engine::Resources::LoadAsset<engine::Sprite>(offer.avatar);
        // An offer with no avatar, or with one that fails to load, clears the picture, so the
        // previous offer's does not stay.
        avatarImage->sprite = sprite;
        avatarImage->gameObject().SetActive(sprite != nullptr);
    }
}

void GiftGUIP::Open() {
    BasePauseGUI::Open();
    engine::Log::Info("Open gift gi");
}

void GiftGUIP::OnClickGet() {
    if (!IsOpen()) return;
    Services::ShowRewardedVideo(id,
                                [self = engine::Ref<GiftGUIP>(this), serial = offerSerial_](bool finished) {
                                    // The answer may come much later. If the video began under
                                    // serial 3 and another offer has since raised it to 4, the
                                    // numbers differ and nothing is granted; the same goes for a
                                    // screen that is gone or already closed.
                                    if (finished && self && self->offerSerial_ == serial && self->IsOpen())
                                        self->GetReward();
                                });
}

void GiftGUIP::OnClickClose() {
    if (!IsOpen()) return;
    // Closing waits for this callback, and is skipped if another offer has taken over the screen
    // meanwhile, so that one is not dismissed.
    Services::ShowFull("close_get_" + id, [self = engine::Ref<GiftGUIP>(this), serial = offerSerial_] {
        if (self && self->offerSerial_ == serial) self->Close();
    });
}

void GiftGUIP::OnBuy() {
    GetReward();
}

void GiftGUIP::GetReward() {
    // Cleared before it runs, so a grant that asks again grants nothing more.
    std::function<void()> get = std::move(OnGet);
    // Moving from a std::function leaves it in an unspecified state, so it is emptied explicitly.
    OnGet = nullptr;
    if (get) get();
    // Closing last means the offer's close callback runs with the reward already given.
    Close();
}

std::vector<engine::FieldProblem> GiftGUIP::ContentProblems() const {
    // Only the two buttons are reported; the other links are tested for null where they are used.
    std::vector<engine::FieldProblem> problems;
    if (!getButton) problems.push_back({"getButton", "link the button that plays the rewarded video"});
    if (!closeButton) problems.push_back({"closeButton", "link the button that declines the offer"});
    return problems;
}

void GiftGUIP::RegisterType() {
    engine::TypeRegistry::Component<GiftGUIP>("GiftGUIP")
        .Base<VornExtension::GUI::BasePauseGUI>()
        .Field("nameText", &GiftGUIP::nameText)
        .Field("descText", &GiftGUIP::descText)
        .Field("avatarImage", &GiftGUIP::avatarImage)
        .Field("getButton", &GiftGUIP::getButton)
        .Field("closeButton", &GiftGUIP::closeButton)
        .Field("buyButton", &GiftGUIP::buyButton)
        .Field("id", &GiftGUIP::id);
}
