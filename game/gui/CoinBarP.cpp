/*
 * Mirrors the coin balance into a label and passes each earned amount on to the flying icons, both
 * driven by DataManagerP's events.
 */
#include "game/gui/CoinBarP.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/flow/DataManagerP.h"
#include "game/gui/GetPointBar.h"

void CoinBarP::Start() {
    // Written once by hand, because the subscriptions below only cover what happens from now on.
    UpdateValue(DataManagerP::Coin());
    coinChanged = DataManagerP::OnChangeCoin.Add([this](int value) { UpdateValue(value); });
    coinGot = DataManagerP::OnGetCoin.Add([this](int quantity) { OnGetCoin(quantity); });
}

void CoinBarP::UpdateValue(int value) {
    if (coinText) coinText->text = fmt::format("{}", value);
}

void CoinBarP::OnGetCoin(int quantity) {
    if (!getPoint) return;
    // With no start point linked, the icons leave from the bar itself.
    const engine::Transform& start = getCoinPosition ? *getCoinPosition : transform();
    getPoint->Get(quantity, start.Position());
}

void CoinBarP::RegisterType() {
    engine::TypeRegistry::Component<CoinBarP>("CoinBarP")
        .Field("coinText", &CoinBarP::coinText)
        .Field("getPoint", &CoinBarP::getPoint)
        .Field("getCoinPosition", &CoinBarP::getCoinPosition);
}
