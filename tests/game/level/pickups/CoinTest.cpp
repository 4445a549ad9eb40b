/*
 * Moves the player onto a placed coin and checks the balance, the change notifications and that
 * the coin pays only once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "game/flow/DataManagerP.h"
#include "game/level/pickups/CoinP.h"
#include "tests/game/level/pickups/PickupWorld.h"

namespace {

using CoinTest = PickupWorld;

TEST_F(CoinTest, ATouchedCoinVanishesAndAddsItsValueToTheBalance) {
    DataManagerP::SetCoin(7);
    std::vector<int> balances;
    // Subscribed after the starting balance is set, so the list holds only changes made from here
    // on.
    const engine::Subscription changes =
        DataManagerP::OnChangeCoin.Add([&](int coin) { balances.push_back(coin); });
    auto* coin = Place("Prefabs/Pickups/Coin", {0.f, 0.f, 6.f})->GetComponent<CoinP>();
    ASSERT_GT(coin->rewardValue, 0);
    engine.Tick();

    player->SetPosition(coin->transform().Position(), engine::IdentityRotation);
    engine.RunFrames(3);
    EXPECT_FALSE(coin->gameObject().ActiveSelf());
    EXPECT_EQ(DataManagerP::Coin(), 7 + coin->rewardValue);
    EXPECT_EQ(balances, std::vector<int>{7 + coin->rewardValue});

    Leave();
    // The coin is inactive by now but still has its position, so the player returns to the same
    // spot.
    player->SetPosition(coin->transform().Position(), engine::IdentityRotation);
    engine.RunFrames(3);
    EXPECT_EQ(DataManagerP::Coin(), 7 + coin->rewardValue) << "a coin is collected once";
}

}  // namespace
