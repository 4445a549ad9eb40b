/*
 * Checks how a price and the stored coin balance together decide what a purchase button shows and
 * what a press costs. The fixture builds a reward button and a coin button by hand, hangs counters
 * on their success events and ticks the engine once, so a test begins with wired components. A
 * test then stores a balance through DataManagerP, gives a button its price, presses it, and reads
 * the counters, the balance and the recorded video requests. The balance is shared by both
 * buttons, so a test sets it before relying on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/flow/DataManagerP.h"
#include "game/gui/BuyButtonP.h"
#include "game/gui/RewardButtonP.h"
#include "tests/support/GuiTestWorld.h"
#include "tests/support/ServiceRecorder.h"

namespace {

constexpr engine::Color kAffordablePrice{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// A reward button and a coin purchase button built as the screens build them, started, with the rewarded
// videos heard by the recorder.
class PurchaseButtonsTest : public GuiTestWorld {
  protected:
    PurchaseButtonsTest() : GuiTestWorld(&RegisterGameTypes) {
        engine::GameObject* rewardObject = UiObject("Reward");
        rewardObject->AddComponent<engine::Button>();
        freeGroup = Child(*rewardObject, "Free");
        buyGroup = Child(*rewardObject, "Buy");
        adsGroup = Child(*rewardObject, "Ads");
        reward = rewardObject->AddComponent<RewardButtonP>();
        reward->freeGroup = freeGroup;
        reward->buyGroup = buyGroup;
        reward->adsGroup = adsGroup;
        reward->priceText = Child(*rewardObject, "Price")->AddComponent<engine::Text>();
        // The counter hangs on the success event and not on the press, so a refused press leaves
        // it where it was.
        grantedHeard = reward->OnGetSucess.Add([this] { ++granted; });

        engine::GameObject* buyObject = UiObject("CoinBuy");
        buyObject->AddComponent<engine::Button>();
        buy = buyObject->AddComponent<BuyButtonP>();
        buy->priceText = Child(*buyObject, "Price")->AddComponent<engine::Text>();
        boughtHeard = buy->OnBuy.Add([this] { ++bought; });
        // The tick comes after the groups, texts and listeners are assigned, so whatever the
        // components do in their first frame finds them in place.
        engine.Tick();
    }

    engine::GameObject* UiObject(const std::string& name) {
        engine::GameObject* object = Object(name);
        object->AddComponent<engine::RectTransform>();
        return object;
    }
    // The one face shown: "free", "buy", "ads", or "" when none or several are.
    std::string Face() const {
        const bool free = freeGroup->ActiveSelf(), coins = buyGroup->ActiveSelf(),
                   ads = adsGroup->ActiveSelf();
        // The bools add up as ints: free and buy shown together give 2, which yields "" and fails
        // the comparison instead of passing as "free".
        if (free + coins + ads != 1) return "";
        return free ? "free" : coins ? "buy" : "ads";
    }
    // Calls the click event of the Button on the same object directly, with no pointer involved.
    // The object must hold a Button, since the lookup is dereferenced unchecked.
    void Press(engine::Component& button) { button.gameObject().GetComponent<engine::Button>()->onClick(); }

    ServiceRecorder services;
    RewardButtonP* reward = nullptr;
    BuyButtonP* buy = nullptr;
    engine::GameObject* freeGroup = nullptr;
    engine::GameObject* buyGroup = nullptr;
    engine::GameObject* adsGroup = nullptr;
    int granted = 0;
    int bought = 0;
    // Members are destroyed in reverse order, so both subscriptions go before the counters that
    // their lambdas write to.
    engine::Subscription grantedHeard;
    engine::Subscription boughtHeard;
};

TEST_F(PurchaseButtonsTest, TheRewardButtonsFaceFollowsThePriceAndTheBalance) {
    struct Case {
        int price;
        int balance;
        const char* face;
    };
    // The rows sit on both sides of the limit: a balance of 120 pays a price of 120, while 119
    // falls to the video. A price of 0 is free even with no coins.
    for (const Case& c : {Case{0, 0, "free"}, Case{0, 50, "free"}, Case{120, 120, "buy"},
                          Case{120, 500, "buy"}, Case{120, 119, "ads"}, Case{120, 0, "ads"}}) {
        DataManagerP::SetCoin(c.balance);
        reward->SetPrice(c.price);
        EXPECT_EQ(Face(), c.face) << "price " << c.price << ", balance " << c.balance;
        // This holds for the free face too, because 0 >= 0.
        EXPECT_EQ(reward->canBuy, c.balance >= c.price);
        EXPECT_EQ(reward->priceText->text, std::to_string(c.price));
    }
    // Live: a balance change alone turns the face.
    reward->SetPrice(120);
    // SetPrice is not called again from here on, so the turn from "ads" to "buy" at 120 can only
    // come from the balance change.
    DataManagerP::SetCoin(119);
    EXPECT_EQ(Face(), "ads");
    DataManagerP::SetCoin(120);
    EXPECT_EQ(Face(), "buy");
}

TEST_F(PurchaseButtonsTest, EachFaceObtainsItsOwnWay) {
    reward->SetID("skin_blue");
    struct Case {
        const char* what;
        int price;
        int balance;
        std::optional<bool> videoFinished;  // how a video asked for ends
        int grantedAfter;
        int balanceAfter;
        size_t videosAsked;
    };
    for (const Case& c : {
             Case{"free, nothing spent", 0, 30, std::nullopt, 1, 30, 0},
             Case{"exactly the price leaves 0", 120, 120, std::nullopt, 1, 0, 0},
             Case{"one coin short plays a video that is watched", 120, 119, true, 1, 119, 1},
             Case{"a video closed early grants nothing", 120, 119, false, 0, 119, 1},
         }) {
        // The counter and the recorder outlive a row. Without the reset, the second row would read
        // 2 grants where it expects 1.
        granted = 0;
        services.Clear();
        // The answer is set before the press, because the grant is checked right after it with no
        // tick in between.
        services.WatchVideos(c.videoFinished);
        DataManagerP::SetCoin(c.balance);
        reward->SetPrice(c.price);
        Press(*reward);
        EXPECT_EQ(granted, c.grantedAfter) << c.what;
        EXPECT_EQ(DataManagerP::Coin(), c.balanceAfter) << c.what;
        // Fatal on a mismatch, because front() on an empty vector is undefined behaviour. Rows
        // that expect 0 videos skip that read.
        ASSERT_EQ(services.RewardedVideos().size(), c.videosAsked) << c.what;
        if (c.videosAsked) {
            EXPECT_EQ(services.RewardedVideos().front(), "skin_blue") << "the ID is the placement";
        }
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PurchaseButtonsTest, AButtonWithoutAnIDRefusesAndSaysSo) {
    // Everything else would let the press succeed: 500 coins cover the price of 100 and a video
    // would be watched to its end. Only the ID that was never set can cause the refusal.
    services.WatchVideos(true);
    DataManagerP::SetCoin(500);
    reward->SetPrice(100);
    Press(*reward);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(DataManagerP::Coin(), 500) << "nothing is spent";
    EXPECT_TRUE(services.RewardedVideos().empty());
    EXPECT_TRUE(log.HasError("ID is Empty. Cant use this button."));
}

TEST_F(PurchaseButtonsTest, AVideoThatEndsAfterTheButtonIsGoneGrantsNothing) {
    reward->SetID("use_booster_shield");
    DataManagerP::SetCoin(0);
    reward->SetPrice(50);
    std::function<void(bool)> pending;
    // Keeps the completion callback instead of answering, so the test chooses the moment the video
    // ends. With 0 coins against a price of 50, the press takes the video path.
    Services::SetShowRewardedHandler(
        [&](const std::string&, std::function<void(bool)> finished) { pending = std::move(finished); });
    Press(*reward);
    // Calling an empty std::function throws, so the test stops here if no video was asked for.
    ASSERT_TRUE(pending);
    engine::GameObject::Destroy(&reward->gameObject());
    // Gives the engine a frame to carry out the destruction before the video reports its end.
    engine.Tick();
    pending(true);
    EXPECT_EQ(granted, 0);
}

TEST_F(PurchaseButtonsTest, TheInteractableStateIsTheButtons) {
    EXPECT_TRUE(reward->Interactable());
    reward->SetInteractable(false);
    EXPECT_FALSE(reward->gameObject().GetComponent<engine::Button>()->Interactable());
    EXPECT_FALSE(reward->Interactable());
}

TEST_F(PurchaseButtonsTest, TheCoinButtonPaysFirstAndColoursItsPriceByTheBalance) {
    DataManagerP::SetCoin(99);
    buy->SetPrice(100);
    EXPECT_EQ(buy->priceText->text, "100");
    EXPECT_EQ(buy->priceText->color, kRed);
    Press(*buy);
    EXPECT_EQ(bought, 0) << "what cannot be paid is not bought";
    EXPECT_EQ(DataManagerP::Coin(), 99);

    // The price stays at 100 and only the balance moves, from 99 to 100, which is enough to turn
    // the colour.
    DataManagerP::SetCoin(100);
    EXPECT_EQ(buy->priceText->color, kAffordablePrice) << "recoloured on the balance change";
    Press(*buy);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(DataManagerP::Coin(), 0);
    // Paying took 100 - 100 = 0, so the same price is out of reach again and the text follows by
    // itself.
    EXPECT_EQ(buy->priceText->color, kRed);
}

TEST_F(PurchaseButtonsTest, ANegativePriceIsANamedContentProblemAndBuysNothing) {
    DataManagerP::SetCoin(10);
    // Written straight to the field, past SetPrice. A plain balance check would accept it, as 10
    // >= -5, and paying it would raise the balance to 15.
    buy->price = -5;
    reward->price = -5;
    // With an ID set, the negative price is the one content problem left to count.
    reward->SetID("gift");
    EXPECT_EQ(buy->ContentProblems().size(), 1u);
    EXPECT_EQ(reward->ContentProblems().size(), 1u);
    Press(*buy);
    Press(*reward);
    EXPECT_EQ(DataManagerP::Coin(), 10) << "no coins were added";
    EXPECT_EQ(bought + granted, 0);
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
