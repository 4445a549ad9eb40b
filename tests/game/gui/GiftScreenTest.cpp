/*
 * Drives the gift screen through an offer's whole life: opened, then taken by video, bought with
 * coins, closed or replaced by another offer. The offer carries two callbacks that only raise
 * counters in the fixture, so a test can tell how often a reward was granted and how often the
 * close was reported. Taps go through the UI path, and direct calls on the screen check that a
 * finished offer does not answer again. The recorder's video answer must be chosen before the tap
 * that asks for a video.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/GameTypes.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/GiftOffer.h"
#include "game/flow/Services.h"
#include "game/gui/BuyButtonP.h"
#include "game/gui/GiftGUIP.h"
#include "tests/support/GuiTestWorld.h"
#include "tests/support/ServiceRecorder.h"

namespace {

// The game's own gift screen from content/GUI, opened through the services seam with an offer that counts
// its grants and closes; the recorder leaves the screen to the test.
class GiftScreenTest : public GuiTestWorld {
  protected:
    GiftScreenTest() : GuiTestWorld(&RegisterGameTypes) {
        engine::Resources::SetRoot(ROOMRUN_CONTENT_DIR);
        services.AnswerGifts(std::nullopt);
    }

    // The defaults make an offer for a video only. Every offer of a test raises the same two
    // counters, so with two offers the counts add up.
    GiftGUIP* Offer(int price = 0, bool canBuy = false) {
        GiftOffer offer;
        offer.id = "booster_double_jump";
        offer.name = "Double jump";
        offer.description = "Jump again in the air";
        offer.price = price;
        offer.canBuy = canBuy;
        offer.OnGet = [this] { ++granted; };
        offer.OnClose = [this] { ++closed; };
        Services::OpenGiftScreen(std::move(offer));
        // Past its show animation (real time: the game is stopped), so its buttons take taps.
        RunSeconds(0.5);
        // The cast gives null if the screen found is not a GiftGUIP.
        return dynamic_cast<GiftGUIP*>(Controller().FindGUI("GiftGUIP"));
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // checks still run.
    void Tap(const std::string& path) {
        ASSERT_TRUE(engine::UiQuery::Tap(path)) << path;
        engine.Tick();
    }

    ServiceRecorder services;
    int granted = 0;
    int closed = 0;
};

TEST_F(GiftScreenTest, TheOfferIsShownWithItsTextsAndStopsTheGame) {
    GiftGUIP* gift = Offer();
    ASSERT_NE(gift, nullptr) << "the content holds the screen";
    EXPECT_TRUE(gift->IsOpen());
    EXPECT_EQ(gift->id, "booster_double_jump");
    EXPECT_EQ(gift->nameText->text, "Double jump");
    EXPECT_EQ(gift->descText->text, "Jump again in the air");
    EXPECT_FALSE(gift->avatarImage->gameObject().ActiveSelf()) << "no avatar: the icon behind it shows";
    EXPECT_FALSE(gift->buyButton->gameObject().ActiveSelf()) << "an offer for a video only";
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    EXPECT_EQ(services.Gifts(), std::vector<std::string>{"booster_double_jump"});
    EXPECT_EQ(services.Screens(), std::vector<std::string>{"Open GiftGUIP"});
    // Neither counter ever goes down, so a sum of 0 means that both are 0.
    EXPECT_EQ(granted + closed, 0);
}

TEST_F(GiftScreenTest, OnlyAVideoWatchedToTheEndGrantsAndOnlyOnce) {
    GiftGUIP* gift = Offer();
    services.WatchVideos(false);
    Tap("GiftGUIP/Panel/getButton");
    EXPECT_EQ(services.RewardedVideos(), std::vector<std::string>{"booster_double_jump"});
    EXPECT_EQ(granted, 0) << "a video closed early grants nothing";
    EXPECT_TRUE(gift->IsOpen()) << "and the offer stays on screen";
    EXPECT_EQ(closed, 0);

    services.WatchVideos(true);
    Tap("GiftGUIP/Panel/getButton");
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(gift->IsOpen());
    // Called directly on the closed screen: neither callback may run a second time for the same
    // offer.
    gift->GetReward();
    gift->Close();
    EXPECT_EQ(granted, 1) << "granted once per offer";
    EXPECT_EQ(closed, 1);
    RunSeconds(0.5);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f) << "the game goes on";
}

TEST_F(GiftScreenTest, TheCloseButtonShowsAnInterstitialThenClosesOnceGrantingNothing) {
    GiftGUIP* gift = Offer();
    Tap("GiftGUIP/Panel/closeButton");
    // The ad's name is built from the offer's id, here close_get_ followed by booster_double_jump.
    EXPECT_EQ(services.FullAds(), std::vector<std::string>{"close_get_booster_double_jump"});
    EXPECT_FALSE(gift->IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(granted, 0);
    gift->OnClickClose();
    EXPECT_EQ(closed, 1) << "a closed screen closes nothing more";
}

TEST_F(GiftScreenTest, AReplacedOfferHearsItsScreenCloseAndTheNewOneGrantsAlone) {
    // The second offer arrives while the first is still open, and the first must be told that it
    // is closed without having granted anything.
    Offer();
    GiftGUIP* gift = Offer();
    EXPECT_EQ(closed, 1) << "the first offer's close callback ran";
    EXPECT_TRUE(gift->IsOpen());
    services.WatchVideos(true);
    gift->OnClickGet();
    EXPECT_EQ(granted, 1);
    // One close comes from the replaced offer and one from the new one. The single grant shows
    // that only the new offer paid out.
    EXPECT_EQ(closed, 2);
}

// One purchase attempt: the balance before, the number of grants expected (0 or 1) and the balance
// after. With a price of 300, 500 coins give one grant and leave 200.
struct BuyCase {
    const char* name;
    int coins;
    int granted;
    int coinsAfter;
};

class GiftBuyTest : public GiftScreenTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(GiftBuyTest, APricedOfferIsBoughtForItsPriceWhenTheCoinsCoverIt) {
    constexpr int price = 300;
    // Set before the offer opens, so the screen starts out with the balance the case is about.
    DataManagerP::SetCoin(GetParam().coins);
    GiftGUIP* gift = Offer(price, true);
    ASSERT_TRUE(gift->buyButton->gameObject().ActiveSelf());
    EXPECT_EQ(gift->buyButton->price, price);
    EXPECT_EQ(gift->buyButton->priceText->text, std::to_string(price));
    Tap("GiftGUIP/Panel/buyButton");
    EXPECT_EQ(granted, GetParam().granted);
    EXPECT_EQ(DataManagerP::Coin(), GetParam().coinsAfter);
    // A purchase closes the screen; a refused one leaves it open, so the player can still choose
    // something else.
    EXPECT_EQ(gift->IsOpen(), GetParam().granted == 0);
    EXPECT_TRUE(services.RewardedVideos().empty());
}

// Exact and Short sit on the two sides of the limit: 300 coins buy and leave 0, 299 buy nothing
// and stay 299. The last argument names each test after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(Coins, GiftBuyTest,
                         ::testing::Values(BuyCase{"Enough", 500, 1, 200}, BuyCase{"Exact", 300, 1, 0},
                                           BuyCase{"Short", 299, 0, 299}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
