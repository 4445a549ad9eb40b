/*
 * Checks the coin counter and the stream of icons that flies to it, on the CurrencyGUI screen
 * loaded from the game's content. Balance changes go in through DataManagerP and show up as
 * counter text and flying icons, while the flight tests call the GetPointBar directly with their
 * own callbacks. Finished icons go back to a shared pool, whose queued count tells whether they
 * were returned and reused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "extension/PoolObjects.h"
#include "game/GameTypes.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/Services.h"
#include "game/gui/CoinBarP.h"
#include "game/gui/GetPointBar.h"
#include "tests/support/GuiTestWorld.h"

namespace {

// The coin bar of the game's own currency screen.
class CoinBarTest : public GuiTestWorld {
  protected:
    // The content root is set before the screen opens, because the screen is loaded from it.
    CoinBarTest() : GuiTestWorld(&RegisterGameTypes) {
        engine::Resources::SetRoot(ROOMRUN_CONTENT_DIR);
        Services::OpenScreen("CurrencyGUI");
        engine.Tick();
        bar = engine::UiQuery::Find("CurrencyGUI/CoinBar")->GetComponent<CoinBarP>();
        flyer = bar->getPoint.Get();
    }

    float DestinationScale() const { return flyer->destination->transform().LocalScale().x; }

    CoinBarP* bar = nullptr;
    GetPointBar* flyer = nullptr;
};

TEST_F(CoinBarTest, TheCounterShowsTheBalanceFromTheStartAndOnEveryChange) {
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->coinText);
    EXPECT_EQ(bar->coinText->text, std::to_string(DataManagerP::Coin()));
    DataManagerP::SetCoin(1250);
    EXPECT_EQ(bar->coinText->text, "1250");
    // The text reads 1250 + 3 = 1253 at once, with all three icons still in the air: the counter
    // does not wait for the landings.
    DataManagerP::GetCoin(3, 3);
    EXPECT_EQ(bar->coinText->text, "1253");
    EXPECT_EQ(flyer->Flying(), 3) << "one icon per coin earned";
}

TEST_F(CoinBarTest, IconsLandOneAfterAnotherOnRealTimeAndTheCounterPulsesAtEachLanding) {
    ASSERT_TRUE(flyer->iconTemplate) << "the icon template is loaded from " << GetPointBar::kIconTemplatePath;
    // Paused, as under a screen: the icons fly on regardless.
    engine::Time::SetTimeScale(0.f);
    std::vector<float> landings;
    std::vector<float> scalesAtLanding;
    bool finished = false;
    const float start = engine::Time::RealTime();
    // The first callback runs at each landing and stamps it in real time from the start; the
    // second runs once the stream is done.
    flyer->Get(
        3, bar->getCoinPosition->Position(), [&] { landings.push_back(engine::Time::RealTime() - start); },
        [&] { finished = true; });
    ASSERT_TRUE(RunUntil([&] { return finished; }, 180));

    ASSERT_EQ(landings.size(), 3u);
    const float frame = 1.f / 60.f;
    // Icon i is due at totalTimeRoot + i * timeIncrease, so the third lands two increases after
    // the first. The slack of two frames is there because a landing can only be noticed on a
    // frame.
    for (size_t i = 0; i < landings.size(); ++i)
        EXPECT_NEAR(landings[i], flyer->totalTimeRoot + flyer->timeIncrease * static_cast<float>(i),
                    2 * frame)
            << "icon " << i;
    EXPECT_GT(DestinationScale(), 1.f) << "the last landing pulses the counter";
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(DestinationScale(), 1.f) << "and the pulse settles";
    EXPECT_EQ(VornExtension::PoolObjects::Ins()->QueuedCount("JumpIcon"), 3u) << "every icon went back";

    // A second stream reuses them.
    flyer->Get(3, bar->getCoinPosition->Position());
    // Three icons were queued and three are needed, so an empty queue means the new stream took
    // the old ones.
    EXPECT_EQ(VornExtension::PoolObjects::Ins()->QueuedCount("JumpIcon"), 0u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CoinBarTest, NothingToFlyFinishesOnTheNextFrame) {
    for (int quantity : {0, -2}) {
        bool finished = false;
        // A caller can count on the finish callback coming after Get has returned, even for a zero
        // or negative quantity, and may leave the landing callback empty.
        flyer->Get(quantity, {}, {}, [&] { finished = true; });
        EXPECT_FALSE(finished) << quantity;
        engine.Tick();
        EXPECT_TRUE(finished) << quantity;
        EXPECT_EQ(flyer->Flying(), 0);
    }
}

}  // namespace
