/*
 * Keeps the price label's colour in step with the coin balance and turns a press into a purchase.
 * The colour is refreshed at start, on a coin change and on a new price. It is only a hint:
 * OnClick does not consult it, but lets DataManagerP::SpendCoin decide whether OnBuy is raised.
 */
#include "game/gui/BuyButtonP.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/DataManagerP.h"

void BuyButtonP::Awake() {
    // Listening from creation, so a press before the first frame update is not lost.
    if (auto* button = gameObject().GetComponent<engine::Button>())
        click = button->onClick.Add([this] { OnClick(); });
}

void BuyButtonP::Start() {
    UpdateColor(DataManagerP::Coin());
    coinChanged = DataManagerP::OnChangeCoin.Add([this](int balance) { UpdateColor(balance); });
}

void BuyButtonP::SetPrice(int value) {
    price = value;
    if (priceText) priceText->text = fmt::format("{}", price);
    // A new price moves the limit even though the balance is unchanged: with 50 coins, going from
    // 40 to 60 turns the label red.
    UpdateColor(DataManagerP::Coin());
}

void BuyButtonP::OnClick() {
    // Spending a negative price would add coins.
    if (price < 0) {
        engine::Log::Error(fmt::format("BuyButtonP '{}': the price {} is negative; nothing is bought",
                                       gameObject().Name(), price));
        return;
    }
    if (DataManagerP::SpendCoin(price)) OnBuy.Invoke();
}

std::vector<engine::FieldProblem> BuyButtonP::ContentProblems() const {
    if (price < 0) return {{"price", "a price is a number of coins: set it to 0 or more"}};
    return {};
}

// An exact match counts as affordable: a price of 50 is white at a balance of 50 and red at 49.
void BuyButtonP::UpdateColor(int balance) {
    if (priceText)
        priceText->color = balance >= price ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1};
}

void BuyButtonP::RegisterType() {
    engine::TypeRegistry::Component<BuyButtonP>("BuyButtonP")
        .Field("priceText", &BuyButtonP::priceText)
        .Field("price", &BuyButtonP::price);
}
