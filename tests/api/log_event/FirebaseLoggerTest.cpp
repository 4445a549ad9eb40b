/*
 * Follows events from direct LogEvent calls and the ad manager's callbacks through the logger to
 * the file the analytics service writes, and compares the JSON lines found there. The logger holds
 * events until the remote fetch has ended, so a test either sets `fetched` before adding it or
 * watches the held events go out. The rewriting of event names is tested apart, without an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/ads/AdManager.h"
#include "api/log_event/FirebaseAnaliticsExtension.h"
#include "api/log_event/FirebaseLogger.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "extension/GameExtensions.h"
#include "sdk/analytics/AnalyticsService.h"
#include "tests/sdk/TempDir.h"
#include "tests/support/LogCapture.h"

using API::Ads::AdManager;
using API::LogEvent::FirebaseAnaliticsExtension;
using API::LogEvent::FirebaseLogger;
using sdk::AnalyticsParameter;
using sdk::AnalyticsService;

namespace {

TEST(FirebaseAnaliticsExtensionTest, EachRunOfOtherCharactersBecomesOneUnderscoreInLowerCase) {
    // A run may mix characters: the four in " -- " give one underscore, and existing underscores
    // count as part of a run, so "__x__" becomes "_x_". Runs at either end are kept as an
    // underscore, not trimmed.
    const std::pair<std::string, std::string> cases[] = {
        {"rate_app", "rate_app"},
        {"Reach-Room Now!", "reach_room_now_"},
        {"show -- Inter!!", "show_inter_"},
        {"__x__", "_x_"},
        {"Caf\xC3\xA9 2", "caf_2"},  // both bytes of a non-ASCII letter make one run
        {"", ""},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(FirebaseAnaliticsExtension::ToFireBaseEvent(given), expected) << given;
}

class FirebaseLoggerTest : public ::testing::Test {
  protected:
    FirebaseLoggerTest() {
        AnalyticsService::Configure({}, dir.Path());
        // The check reads the member when called, so a test releases the events by setting
        // `fetched` to true.
        FirebaseLogger::SetRemoteFetchCheck([this] { return fetched; });
    }
    FirebaseLogger& AddLogger() {
        return *engine::GameObject::Create("FirebaseLogger")->AddComponent<FirebaseLogger>();
    }
    std::vector<std::string> Sent() const { return TempDir::Lines(AnalyticsService::SinkPath()); }
    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> found;
        // The closing quote makes the match exact: "login" does not also find a longer name that
        // starts with it. This relies on the name being the first field of the line.
        for (const auto& line : Sent())
            if (line.starts_with("{\"name\":\"" + name + "\"")) found.push_back(line);
        return found;
    }

    TempDir dir;
    engine::Engine engine;
    LogCapture log;
    bool fetched = false;
};

TEST_F(FirebaseLoggerTest, EventsWaitForTheRemoteFetchAndLeaveTogetherInItsFrame) {
    FirebaseLogger& logger = AddLogger();
    logger.LogEvent("reach_room", std::vector<AnalyticsParameter>{{"room_id", "W1_R2"}, {"view", "tps"}});
    logger.LogEvent("Player Die!", AnalyticsParameter("view", "fps"));
    logger.LogEvent("restart_game");
    bool initialised = false;
    logger.WaitForFirebaseInit([&] { initialised = true; });
    engine.RunFrames(30);
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(initialised);

    fetched = true;
    engine.Tick();
    // The logger puts its own login event ahead of the three held ones, which keep the order of
    // their calls. Names are rewritten on the way, so "Player Die!" arrives as "player_die_",
    // while the log line below keeps the name as given.
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          R"({"name":"login","params":{}})",
                          R"({"name":"reach_room","params":{"room_id":"W1_R2","view":"tps"}})",
                          R"({"name":"player_die_","params":{"view":"fps"}})",
                          R"({"name":"restart_game","params":{}})",
                      }));
    EXPECT_TRUE(initialised);
    EXPECT_EQ(AnalyticsService::UserProperties().at("sign_up_method"), "Google");
    EXPECT_EQ(AnalyticsService::SessionTimeoutSeconds(), 30 * 60);
    EXPECT_TRUE(
        log.HasLine("<color=#00FF00>[FirebaseLogger] Log firebase event with param: Player Die!</color>"));
}

TEST_F(FirebaseLoggerTest, OnlyTheThirdAdOfAKindInALaunchIsReported) {
    fetched = true;
    AddLogger();
    // Five interstitials give one event: the third sends it and the later two add nothing. Videos
    // are counted apart, so two of them still send none.
    for (int shown = 0; shown < 5; ++shown)
        AdManager::OnInterShowed.Invoke();
    AdManager::OnVideoShowed.Invoke();
    AdManager::OnVideoShowed.Invoke();
    engine.Tick();
    EXPECT_EQ(Sent("impdau_inter_passed").size(), 1u);
    EXPECT_TRUE(Sent("impdau_reward_passed").empty());
    AdManager::OnVideoShowed.Invoke();
    engine.Tick();
    EXPECT_EQ(Sent("impdau_reward_passed").size(), 1u);
}

TEST_F(FirebaseLoggerTest, AdStepsBecomeEventsWithTheirParametersInOrder) {
    fetched = true;
    AddLogger();
    AdManager::OnCallShowAds.Invoke("interstitial", "next_tps", false);
    AdManager::OnCallShowAds.Invoke("rewarded", "revive_fps", true);
    AdManager::OnShowAdsSucess.Invoke("aoa", "first_open");
    AdManager::OnClickAds.Invoke("rewarded", "revive_fps");
    AdManager::OnApplovinAdsRevenuePaid.Invoke({"inter-unit", "INTER", "house", "next_tps", 0.25});
    engine.Tick();
    // Flags arrive as the texts "True" and "False", but the revenue stays a number. The last three
    // literals have no commas between them and join into one line.
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{
                  R"({"name":"login","params":{}})",
                  R"({"name":"show_interstitial_ads","params":{"has_ads":"False","placement":"next_tps"}})",
                  R"({"name":"show_rewarded_ads","params":{"has_ads":"True","placement":"revive_fps"}})",
                  R"({"name":"show_aoa_ads_success","params":{"placement":"first_open"}})",
                  R"({"name":"click_rewarded_ads","params":{"placement":"revive_fps"}})",
                  R"({"name":"ad_impression","params":{"ad_platform":"Applovin","ad_source":"house",)"
                  R"("ad_unit_name":"inter-unit","currency":"USD","value":0.25,"placement":"next_tps",)"
                  R"("country_code":"","ad_format":"INTER"}})",
              }));
    EXPECT_TRUE(log.HasLine("[FirebaseLogger] Call show interstitial_ads at: next_tps (Has ads: False)"));
}

TEST_F(FirebaseLoggerTest, DailyLoginAndMinutesOfTheLaunch) {
    VornExtension::GameExtensions::CheckFirstSession();
    fetched = true;
    AddLogger();
    // At 60 frames a second this is two minutes, and no engagement event is due yet. The next 3600
    // frames complete the third minute, and two more leave room for the event to be written.
    engine.RunFrames(2 * 60 * 60);
    EXPECT_EQ(Sent("player_login"),
              (std::vector<std::string>{R"({"name":"player_login","params":{"day_login":"1"}})"}));
    EXPECT_TRUE(Sent("engagement_each_session").empty());
    engine.RunFrames(60 * 60 + 2);
    EXPECT_EQ(Sent("engagement_each_session"),
              (std::vector<std::string>{R"({"name":"engagement_each_session","params":{"minute":"3"}})"}));
}

}  // namespace
