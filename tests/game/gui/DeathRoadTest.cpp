/*
 * Follows the player from death to each way out: reviving, skipping the room, or the death screen
 * and its replay. A helper kills the player and waits for the offer, then the test accepts it,
 * declines it or lets its countdown run out, and reads the open screens, the player's state and
 * position and the recorded service calls. Game time is stopped while these screens are up, so the
 * countdown has to run on real time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/gui/ReviveGUI.h"
#include "game/gui/RipGUI.h"
#include "game/gui/SkipGUI.h"
#include "tests/game/gui/InGameFixture.h"

namespace {

class DeathRoadTest : public InGameFixture {
  protected:
    void SetUp() override { StartGame(); }

    // Kills the player and runs until the offer that follows has opened.
    SaveGameGUI* DieAndWaitForOffer(bool canRevive) {
        // The flag given to Die decides which offer follows, and the name waited for has to match
        // it.
        const std::string offer = canRevive ? "ReviveGUI" : "SkipGUI";
        Player()->Die(canRevive);
        // Null means the offer did not open in time; callers assert on it before going on.
        if (!RunUntil([&] { return IsOpen(offer); }, 120)) return nullptr;
        return Screen<SaveGameGUI>(offer);
    }
    // Counts openings in the service record, which shows a second opening where IsOpen would only
    // say that the screen is up.
    long RipOpenings() const { return services.Count("Open RipGUI"); }
};

TEST_F(DeathRoadTest, TheReviveOfferOpensOneRealSecondAfterTheDeathAndItsCountdownRunsOnRealTime) {
    Player()->Die(true);
    // Closed at 0.9 seconds and open shortly after, which brackets the one-second delay from both
    // sides.
    RunSeconds(0.9);
    EXPECT_FALSE(IsOpen("ReviveGUI"));
    ASSERT_TRUE(RunUntil([&] { return IsOpen("ReviveGUI"); }, 12));
    auto* offer = Screen<ReviveGUI>("ReviveGUI");
    EXPECT_EQ(TimeScale(), 0.f) << "game time stands still";
    EXPECT_NEAR(offer->progressImage->fillAmount, 1.f, 0.01f) << "full as it opens";

    RunSeconds(offer->timeWait / 2);
    EXPECT_NEAR(offer->progressImage->fillAmount, 0.5f, 0.05f) << "the ring empties on real time";
    EXPECT_EQ(RipOpenings(), 0);
}

TEST_F(DeathRoadTest, TheCountdownRunningOutOpensTheDeathScreenExactlyOnce) {
    SaveGameGUI* offer = DieAndWaitForOffer(true);
    ASSERT_NE(offer, nullptr);
    RunSeconds(offer->timeWait + 0.1);
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_TRUE(IsOpen("RipGUI"));
    // Two more countdown lengths pass, so a timer that started over or fired again would raise the
    // count above one.
    RunSeconds(2 * offer->timeWait);
    EXPECT_EQ(RipOpenings(), 1);
    EXPECT_EQ(TimeScale(), 0.f) << "the death screen keeps the game paused";
    EXPECT_FALSE(Player()->IsAlive());
}

TEST_F(DeathRoadTest, NoThanksStopsTheCountdownSoItNeverFires) {
    SaveGameGUI* offer = DieAndWaitForOffer(true);
    ASSERT_NE(offer, nullptr);
    engine.Tick();
    Tap("ReviveGUI/Panel/NoThanksButton");
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_TRUE(IsOpen("RipGUI"));
    // Had the countdown survived the tap, it would run out within this span and open RipGUI a
    // second time.
    RunSeconds(2 * offer->timeWait);
    EXPECT_EQ(RipOpenings(), 1);
}

TEST_F(DeathRoadTest, AWatchedVideoRevivesInPlaceShieldedAndOneClosedEarlyLeavesTheOfferWithoutCountdown) {
    SaveGameGUI* offer = DieAndWaitForOffer(true);
    ASSERT_NE(offer, nullptr);
    // Taken before the revive, so the place of death can be compared with where the player stands
    // afterwards.
    const engine::Vector3 diedAt = Player()->transform().Position();

    services.WatchVideos(false);
    // The press alone calls off the countdown, whatever comes of the video. That is why the offer
    // is still open after twice its waiting time.
    offer->acceptButton->Press();
    EXPECT_TRUE(offer->IsOpen());
    RunSeconds(2 * offer->timeWait);
    EXPECT_TRUE(offer->IsOpen()) << "the countdown was stopped: the player must choose again";
    EXPECT_EQ(RipOpenings(), 0);

    services.WatchVideos(true);
    offer->acceptButton->Press();
    // The record is not cleared between the two presses, so it holds both requests, the closed
    // video and the watched one.
    EXPECT_EQ(services.RewardedVideos(), (std::vector<std::string>{"revive_a1", "revive_a1"}));
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_TRUE(Player()->IsAlive());
    EXPECT_TRUE(Player()->IsInvincible()) << "the shield booster";
    EXPECT_EQ(TimeScale(), 1.f);
    EXPECT_LT(glm::distance(Player()->transform().Position(), diedAt), 1.f) << "revived where it died";
    EXPECT_EQ(services.Events("revive"), std::vector<std::string>{"revive (room_id=a1, view=tps)"});
    RunSeconds(2 * offer->timeWait);
    EXPECT_EQ(RipOpenings(), 0);
}

TEST_F(DeathRoadTest, AWatchedVideoOnTheSkipOfferSkipsToTheNextRoom) {
    SaveGameGUI* offer = DieAndWaitForOffer(false);
    ASSERT_NE(offer, nullptr);
    services.WatchVideos(true);
    offer->acceptButton->Press();
    EXPECT_EQ(services.RewardedVideos(), std::vector<std::string>{"skip_level_a1"});
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_TRUE(Player()->IsAlive());
    // Unlike a revive, a skip moves the player, here from room a1 to the start of a2.
    EXPECT_LT(glm::distance(Player()->transform().Position(), StartOf("a2")), 0.5f);
    EXPECT_EQ(services.Events("skip"), std::vector<std::string>{"skip (room_id=a1, view=tps)"});
}

TEST_F(DeathRoadTest, ReplayReturnsThePlayerAliveToTheRoomStartThroughTheInterstitialRule) {
    // The two counts lie on either side of the interstitial rule, which needs more than 2
    // checkpoints: 3 shows the ad replay_tps, 0 shows none. The replay itself must work the same
    // in both passes.
    for (const int checkpoints : {0, 3}) {
        SCOPED_TRACE(checkpoints);
        // Without this the second pass would still see the replay event of the first, and the
        // exact lists below would not match.
        services.Clear();
        DataManagerP::SetCheckPointCount(checkpoints);
        SaveGameGUI* offer = DieAndWaitForOffer(true);
        ASSERT_NE(offer, nullptr);
        offer->noThanksButton->Press();
        auto* rip = Screen<RipGUI>("RipGUI");
        ASSERT_TRUE(rip && rip->IsOpen());
        engine.Tick();
        Tap("RipGUI/Panel/ReplayButton");
        EXPECT_EQ(services.FullAds(),
                  checkpoints > 2 ? std::vector<std::string>{"replay_tps"} : std::vector<std::string>{});
        EXPECT_FALSE(rip->IsOpen());
        EXPECT_TRUE(Player()->IsAlive());
        // A replay gives no shield, in contrast to the revive by video.
        EXPECT_FALSE(Player()->IsInvincible());
        EXPECT_LT(glm::distance(Player()->transform().Position(), StartOf("a1")), 0.5f);
        EXPECT_EQ(services.Events("replay"), std::vector<std::string>{"replay (room_id=a1, view=tps)"});
        EXPECT_EQ(TimeScale(), 1.f);
        // The screen already counts as closed, but its object can stay active for a while. Waiting
        // for it to go inactive lets the next pass start without the old screen.
        RunUntil([&] { return !rip->gameObject().ActiveSelf(); }, 120);
    }
}

}  // namespace
