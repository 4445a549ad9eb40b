/*
 * Turns a press into a grant by one of two paths: coins are spent on the spot, or a rewarded video
 * is requested and its callback grants later. Price and balance together decide canBuy and the
 * visible face, and UpdateFaces works both out again at start, on a new price, on a change of
 * balance and at the press itself. The owner has to set an ID before a press can do anything, and
 * learns of the grant through OnGetSucess.
 */
#include "game/gui/RewardButtonP.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/Services.h"

void RewardButtonP::Awake() {
    button = gameObject().GetComponent<engine::Button>();
    if (button) click = button->onClick.Add([this] { OnClick(); });
}

void RewardButtonP::Start() {
    UpdateFaces(DataManagerP::Coin());
    coinChanged = DataManagerP::OnChangeCoin.Add([this](int balance) { UpdateFaces(balance); });
}

bool RewardButtonP::Interactable() const {
    return button && button->Interactable();
}

void RewardButtonP::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void RewardButtonP::SetPrice(int value) {
    price = value;
    if (priceText) priceText->text = fmt::format("{}", price);
    UpdateFaces(DataManagerP::Coin());
}

void RewardButtonP::Get() {
    OnGetSucess.Invoke();
}

void RewardButtonP::OnClick() {
    // The ID doubles as the video's placement, yet it is required for free and coin grants too.
    if (id_.empty()) {
        engine::Log::Error("ID is Empty. Cant use this button.");
        return;
    }
    // Spending a negative price would add coins.
    if (price < 0) {
        engine::Log::Error(
            fmt::format("RewardButtonP '{}': the price {} is negative; nothing is granted", id_, price));
        return;
    }
    // Worked out again from the current balance, so the choice below does not rest on an earlier
    // canBuy.
    UpdateFaces(DataManagerP::Coin());
    if (canBuy) {
        // A free button skips the spending. For a real price, a refused spend ends the press with
        // nothing granted, so Get must stay after it.
        if (price > 0 && !DataManagerP::SpendCoin(price)) return;
        Get();
        return;
    }
    // The button may be gone by the time the video ends: the reference reads as empty then.
    Services::ShowRewardedVideo(id_, [self = engine::Ref<RewardButtonP>(this)](bool earned) {
        if (earned && self) self->Get();
    });
}

void RewardButtonP::UpdateFaces(int balance) {
    // At price 100, a balance of 100 shows the buy face and 99 the ads face. At price 0 only the
    // free face shows, whatever the balance.
    canBuy = balance >= price;
    if (freeGroup) freeGroup->SetActive(price == 0);
    if (buyGroup) buyGroup->SetActive(price != 0 && canBuy);
    if (adsGroup) adsGroup->SetActive(price != 0 && !canBuy);
}

std::vector<engine::FieldProblem> RewardButtonP::ContentProblems() const {
    if (price < 0) return {{"price", "a price is a number of coins: set it to 0 for free, or more"}};
    return {};
}

void RewardButtonP::RegisterType() {
    engine::TypeRegistry::Component<RewardButtonP>("RewardButtonP")
        .Field("price", &RewardButtonP::price)
        .Field("freeGroup", &RewardButtonP::freeGroup)
        .Field("buyGroup", &RewardButtonP::buyGroup)
        .Field("adsGroup", &RewardButtonP::adsGroup)
        .Field("priceText", &RewardButtonP::priceText);
}
