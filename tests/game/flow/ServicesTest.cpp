/*
 * Checks the static Services calls through which the game reaches screens, events, ads, gifts and
 * vibration, both with and without something set behind them. Calls are heard by attached
 * listeners, here ServiceRecorder objects that write down what they hear, and events and ads can
 * also go to a sink or handler set by the test. The tests compare the recorded lists and the
 * moment at which callbacks run, because the game's flow continues from those callbacks. A
 * listener belongs to one engine run, so a recorder that outlives its TestWorld hears nothing from
 * the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "extension/PlayerDatas.h"
#include "game/flow/GiftOffer.h"
#include "game/flow/Services.h"
#include "tests/support/ServiceRecorder.h"
#include "tests/support/TestWorld.h"

namespace {

class ServicesTest : public ::testing::Test, public TestWorld {
  protected:
    // As a member, the recorder is built after the TestWorld base and destroyed before it, so it
    // lives wholly within one engine run.
    ServiceRecorder services;
};

TEST_F(ServicesTest, ListenersHearEveryCallOfTheSeamWhileTheServicesAreMissing) {
    // One flag for each callback. Three must end true while `granted` stays false, which tells a
    // declined gift from a taken one.
    bool flashed = false;
    bool finished = false;
    bool granted = false;
    bool giftClosed = false;
    Services::OpenScreen("PlayGUIP");
    Services::LogEvent("reach_room", {{"room_id", "a2"}, {"view", "tps"}});
    Services::ShowFull("next_tps", [&] { finished = true; });
    // The callback runs between the flash's open and its close, and all of it happens inside this
    // call: the expected list has Close FlashGUI ahead of the Close PlayGUIP requested next.
    Services::OpenFlashScreen([&] {
        flashed = true;
        EXPECT_EQ(services.Screens().back(), "Open FlashGUI") << "the flash is at its height";
    });
    Services::CloseScreen("PlayGUIP");
    GiftOffer gift;
    gift.id = "vehicle_jetpack";
    gift.OnGet = [&] { granted = true; };
    gift.OnClose = [&] { giftClosed = true; };
    Services::OpenGiftScreen(std::move(gift));
    Services::SoftVibrate();
    Services::ReportWorldLoaded("A");

    EXPECT_EQ(services.Screens(),
              (std::vector<std::string>{"Open PlayGUIP", "Open FlashGUI", "Close FlashGUI", "Close PlayGUIP",
                                        "Open GiftGUIP", "Close GiftGUIP"}));
    EXPECT_EQ(services.Events(), std::vector<std::string>{"reach_room (room_id=a2, view=tps)"});
    EXPECT_EQ(services.FullAds(), std::vector<std::string>{"next_tps"});
    EXPECT_EQ(services.Gifts(), std::vector<std::string>{"vehicle_jetpack"});
    EXPECT_TRUE(giftClosed && !granted)
        << "without screens a gift closes declined, unless a listener takes it";
    EXPECT_EQ(services.Vibrations(), 1);
    EXPECT_EQ(services.Worlds(), std::vector<std::string>{"A"});
    EXPECT_TRUE(finished && flashed) << "the session goes on without the services";

    // The log keeps telling players and the log file what was skipped: each missing service once.
    EXPECT_TRUE(log.HasLine("Open PlayGUIP skipped (PlayGUIP not available)"));
    EXPECT_TRUE(log.HasLine("Close PlayGUIP skipped (PlayGUIP not available)"));
    EXPECT_TRUE(
        log.HasLine("Log event: reach_room (room_id=a2, view=tps) skipped (FirebaseLogger not available)"));
    EXPECT_TRUE(log.HasLine("ShowFull next_tps skipped (AdManager not available)"));
    // PlayGUIP is asked for twice above, to open and to close. Each call logs its own skipped
    // line, but the bare line naming the missing screen may appear only once.
    int missingScreens = 0;
    for (const std::string& line : log.Lines())
        missingScreens += line == "PlayGUIP not available";
    EXPECT_EQ(missingScreens, 1) << "a screen without its template, once however often it is asked for";
}

TEST_F(ServicesTest, TheLoadingScreenClosesWhenReadyBeforeItsCallbackRuns) {
    auto* owner = Object("Owner")->AddComponent<engine::Component>();
    bool ready = false;
    // Copied inside the callback, so it shows what was recorded by then. If the callback ran
    // before the close, the copy would end at Open LoadingGUI.
    std::vector<std::string> screensAtClose;
    Services::OpenLoadingScreen(
        *owner, [&] { return ready; }, [&] { screensAtClose = services.Screens(); });
    // While `ready` is false, passing frames must leave the screen open.
    engine.RunFrames(3);
    EXPECT_EQ(services.Screens(), std::vector<std::string>{"Open LoadingGUI"});

    ready = true;
    engine.RunFrames(2);
    EXPECT_EQ(screensAtClose, (std::vector<std::string>{"Open LoadingGUI", "Close LoadingGUI"}));
}

TEST_F(ServicesTest, RoutedEventsAndAdsReachTheirServiceAndTheListeners) {
    std::vector<std::string> routed;
    // Sink, handler and callback write to one list, so its comparison checks their order too:
    // "finished" follows the ad because the handler itself calls `finish`.
    Services::SetEventSink([&](const std::string& name, const std::vector<EventParameter>&) {
        routed.push_back("event " + name);
    });
    Services::SetShowFullHandler([&](const std::string& location, std::function<void()> finish) {
        routed.push_back("ad " + location);
        finish();
    });
    Services::LogEvent("revive");
    Services::ShowFull("revive_tps", [&] { routed.push_back("finished"); });

    EXPECT_EQ(routed, (std::vector<std::string>{"event revive", "ad revive_tps", "finished"}));
    EXPECT_EQ(services.Events(), std::vector<std::string>{"revive"});
    EXPECT_EQ(services.FullAds(), std::vector<std::string>{"revive_tps"});
    EXPECT_FALSE(log.HasLine("skipped"));
}

TEST_F(ServicesTest, ARewardedVideoEndsAsAListenerDecidesOrAsTheAdManagerAnswers) {
    std::vector<std::string> routed;
    std::vector<bool> answers;
    const auto answer = [&](bool finished) { answers.push_back(finished); };

    // With no handler set and no answer chosen by the recorder, the video ends at once with false,
    // the first of the three answers.
    Services::ShowRewardedVideo("revive_a2", answer);
    EXPECT_TRUE(log.HasLine("ShowRewardedVideo revive_a2 skipped (AdManager not available)"));

    Services::SetShowRewardedHandler([&](const std::string& location, std::function<void(bool)> finished) {
        routed.push_back(location);
        finished(true);
    });
    // The listener is still undecided, so this request goes on to the handler, which answers true.
    Services::ShowRewardedVideo("skip_level_a2", answer);
    ServiceRecorder second;
    // The two listeners disagree, and the handler would answer true as well, so the false expected
    // for the third video can come only from the first listener.
    services.WatchVideos(false);
    second.WatchVideos(true);
    Services::ShowRewardedVideo("get_skin_skin_2", answer);

    EXPECT_EQ(answers, (std::vector<bool>{false, true, false}))
        << "no ad manager: no reward; the first listener's decision stands over the second's";
    EXPECT_EQ(routed, std::vector<std::string>{"skip_level_a2"}) << "a decided video never reaches the ads";
    EXPECT_EQ(services.RewardedVideos(),
              (std::vector<std::string>{"revive_a2", "skip_level_a2", "get_skin_skin_2"}));
}

TEST_F(ServicesTest, ATakenGiftGrantsOnceBeforeItsScreenCloses) {
    ServiceRecorder second;
    services.AnswerGifts(true);
    second.AnswerGifts(true);
    std::vector<std::string> steps;
    GiftOffer gift;
    gift.id = "booster_shield";
    // Notes the latest screen at the moment of the grant: Open GiftGUIP shows that the close had
    // not yet happened. A second grant would add a third step.
    gift.OnGet = [&] { steps.push_back("granted with " + services.Screens().back()); };
    gift.OnClose = [&] { steps.push_back("closed"); };
    Services::OpenGiftScreen(std::move(gift));

    EXPECT_EQ(steps, (std::vector<std::string>{"granted with Open GiftGUIP", "closed"}))
        << "two listeners took it; the screen grants once";
}

TEST_F(ServicesTest, NoPulseWhenThePlayerTurnedVibrationOff) {
    // With the setting off, the call ends before the listeners, so the recorder counts nothing.
    VornExtension::PlayerDatas::SetCanVibrate(false);
    Services::SoftVibrate();
    EXPECT_EQ(services.Vibrations(), 0);
}

TEST(ServicesListenersTest, AListenerIsDroppedWhenItsEngineShutsDown) {
    ServiceRecorder outliving;
    {
        TestWorld first;
        Services::AddListener(outliving);
        // Adding the same listener again must not attach it twice, or the single OpenScreen below
        // would be recorded twice.
        Services::AddListener(outliving);
        Services::OpenScreen("MapGUI");
    }
    // The first engine is gone at the end of the block above. A call in this new world must not
    // reach the recorder, whose list keeps its one entry.
    TestWorld second;
    Services::OpenScreen("MapGUI");
    EXPECT_EQ(outliving.Screens(), std::vector<std::string>{"Open MapGUI"})
        << "attached once, and not again in the next run";
}

}  // namespace
