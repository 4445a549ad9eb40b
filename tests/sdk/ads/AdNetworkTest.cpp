#include <gtest/gtest.h>

#include <fmt/format.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/HouseAd.h"
#include "tests/support/TestWorld.h"

using namespace sdk;

namespace {

constexpr const char* kInter = "inter-unit";
constexpr const char* kRewarded = "rewarded-unit";
constexpr const char* kBanner = "banner-unit";

AdNetworkSettings QuickSettings() {
    AdNetworkSettings settings;
    settings.initSeconds = 0.1;
    settings.loadSeconds = 1.0;
    settings.loadJitterSeconds = 0.0;
    settings.interstitialSeconds = 1.0;
    settings.rewardedSeconds = 2.0;
    return settings;
}

// An initialised network whose callbacks of every format write into `story`.
class AdNetworkTest : public ::testing::Test, public TestWorld {
  protected:
    AdNetworkTest() {
        for (AdFormat format :
             {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen})
            Record(format);
    }

    void Start(const AdNetworkSettings& settings) {
        AdNetwork::Configure(settings);
        AdNetwork::SetSdkKey(settings.sdkKey);
        AdNetwork::InitializeSdk();
        ASSERT_TRUE(RunUntil([] { return AdNetwork::IsInitialized(); }));
    }

    void Record(AdFormat format) {
        AdCallbacks& c = AdNetwork::Callbacks(format);
        recording.push_back(
            c.onAdLoaded.Add([this](const std::string& id, const AdInfo&) { story.Record("loaded " + id); }));
        recording.push_back(c.onAdLoadFailed.Add([this](const std::string& id, const AdError& e) {
            story.Record(fmt::format("load failed {} {}", id, AdErrorCodeName(e.code)));
        }));
        recording.push_back(c.onAdDisplayed.Add([this](const std::string& id, const AdInfo& info) {
            story.Record("displayed " + id + " at " + info.placement);
        }));
        recording.push_back(
            c.onAdDisplayFailed.Add([this](const std::string& id, const AdError& e, const AdInfo&) {
                story.Record(fmt::format("display failed {} {}", id, AdErrorCodeName(e.code)));
            }));
        recording.push_back(c.onAdClicked.Add(
            [this](const std::string& id, const AdInfo&) { story.Record("clicked " + id); }));
        recording.push_back(
            c.onAdHidden.Add([this](const std::string& id, const AdInfo&) { story.Record("hidden " + id); }));
        recording.push_back(c.onAdReceivedReward.Add(
            [this](const std::string& id, const AdReward&, const AdInfo&) { story.Record("reward " + id); }));
        recording.push_back(c.onAdRevenuePaid.Add([this](const std::string& id, const AdInfo& info) {
            story.Record("paid " + id);
            paid.push_back(info);
        }));
    }

    void LoadAndWait(AdFormat format, const std::string& id) {
        AdNetwork::LoadAd(format, id);
        ASSERT_TRUE(RunUntil([&] { return AdNetwork::IsAdReady(id); }));
    }

    EventRecorder story;
    std::vector<AdInfo> paid;
    std::vector<engine::Subscription> recording;
};

TEST_F(AdNetworkTest, LoadAnswersAfterItsLatencyInRealTime) {
    AdNetworkSettings settings = QuickSettings();
    settings.loadSeconds = 2.0;
    Start(settings);
    engine::Time::SetTimeScale(0.f);  // ads run on real time, whatever the game's time does
    const float start = engine::Time::RealTime();
    AdNetwork::LoadAd(AdFormat::Interstitial, kInter);
    ASSERT_TRUE(RunUntil([&] { return story.Contains(std::string("loaded ") + kInter); }));
    EXPECT_NEAR(engine::Time::RealTime() - start, 2.0, 1.5 / 60);
    EXPECT_EQ(AdNetwork::Configuration().countryCode, "US");
}

TEST_F(AdNetworkTest, FillAndFailureRatesDecideTheLoad) {
    struct Case {
        double fillRate;
        double failureRate;
        bool initialise;
        const char* outcome;
    };
    const Case cases[] = {
        {1.0, 0.0, true, "loaded inter-unit"},
        {0.0, 0.0, true, "load failed inter-unit NoFill"},
        {1.0, 1.0, true, "load failed inter-unit NetworkError"},
        {1.0, 0.0, false, "load failed inter-unit NotInitialized"},
    };
    for (const Case& c : cases) {
        AdNetworkSettings settings = QuickSettings();
        settings.fillRate = c.fillRate;
        settings.failureRate = c.failureRate;
        story.Clear();
        if (c.initialise) {
            Start(settings);
        } else {
            AdNetwork::Configure(settings);
        }
        AdNetwork::LoadAd(AdFormat::Interstitial, kInter);
        RunUntil([&] { return !story.Events().empty(); }, 120);
        EXPECT_EQ(story.Events(), std::vector<std::string>{c.outcome}) << c.outcome;
    }
}

// What eight loads at a fill rate of one half come to with a given seed: the outcomes and latencies.
std::vector<std::string> EightLoads(uint64_t seed) {
    TestWorld world(engine::EngineSettings{.seed = seed});
    AdNetworkSettings settings = QuickSettings();
    settings.fillRate = 0.5;
    settings.loadJitterSeconds = 1.0;
    AdNetwork::Configure(settings);
    AdNetwork::SetSdkKey(settings.sdkKey);
    AdNetwork::InitializeSdk();
    world.RunUntil([] { return AdNetwork::IsInitialized(); });
    std::vector<std::string> outcomes;
    const auto loaded =
        AdNetwork::Callbacks(AdFormat::Interstitial).onAdLoaded.Add([&](const std::string&, const AdInfo&) {
            outcomes.push_back(fmt::format("fill after {} frames", engine::Time::FrameCount()));
        });
    const auto failed =
        AdNetwork::Callbacks(AdFormat::Interstitial)
            .onAdLoadFailed.Add([&](const std::string&, const AdError&) {
                outcomes.push_back(fmt::format("no fill after {} frames", engine::Time::FrameCount()));
            });
    for (int i = 0; i < 8; ++i) {
        const std::string id = "unit-" + std::to_string(i);
        AdNetwork::LoadAd(AdFormat::Interstitial, id);
        const size_t before = outcomes.size();
        world.RunUntil([&] { return outcomes.size() > before; });
    }
    return outcomes;
}

TEST(AdNetworkSeedTest, TheRunSeedDecidesFillAndLatency) {
    const std::vector<std::string> first = EightLoads(11);
    EXPECT_EQ(first.size(), 8u);
    EXPECT_EQ(first, EightLoads(11));
    EXPECT_NE(first, EightLoads(12));
}

TEST_F(AdNetworkTest, RewardedPaysWhenItsCountdownEnds) {
    Start(QuickSettings());
    LoadAndWait(AdFormat::Rewarded, kRewarded);
    story.Clear();
    // As the ad manager does: the next video is asked for as soon as the reward comes.
    const auto reloadOnReward =
        AdNetwork::Callbacks(AdFormat::Rewarded)
            .onAdReceivedReward.Add([](const std::string& id, const AdReward&, const AdInfo&) {
                AdNetwork::LoadAd(AdFormat::Rewarded, id);
            });
    AdNetwork::ShowAd(AdFormat::Rewarded, kRewarded, "revive_tps");
    EXPECT_TRUE(story.Events().empty()) << "the show is answered on the next frame";
    engine.Tick();
    ASSERT_NE(AdNetwork::CurrentAd(), nullptr);
    engine.RunFrames(60);
    EXPECT_FALSE(AdNetwork::CurrentAd()->RewardEarned()) << "one second of two";
    ASSERT_TRUE(RunUntil([] { return AdNetwork::CurrentAd() == nullptr; }, 120));
    EXPECT_EQ(story.Events(),
              (std::vector<std::string>{"displayed rewarded-unit at revive_tps", "paid rewarded-unit",
                                        "reward rewarded-unit", "hidden rewarded-unit"}));
    EXPECT_FALSE(AdNetwork::IsAdReady(kRewarded)) << "a shown ad is used up";
    ASSERT_TRUE(RunUntil([] { return AdNetwork::IsAdReady(kRewarded); }, 70))
        << "the load asked for while it was on screen started when it closed";

    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].networkName, "house");
    EXPECT_EQ(paid[0].adUnitIdentifier, kRewarded);
    EXPECT_EQ(paid[0].adFormat, "REWARDED");
    EXPECT_EQ(paid[0].placement, "revive_tps");
    EXPECT_DOUBLE_EQ(paid[0].revenue, QuickSettings().rewardedRevenue);
}

TEST_F(AdNetworkTest, RewardedClosedEarlyClosesWithoutReward) {
    Start(QuickSettings());
    LoadAndWait(AdFormat::Rewarded, kRewarded);
    AdNetwork::ShowAd(AdFormat::Rewarded, kRewarded, "skip_level_tps");
    engine.RunFrames(60);
    ASSERT_NE(AdNetwork::CurrentAd(), nullptr);
    story.Clear();
    AdNetwork::CurrentAd()->Close();
    engine.RunFrames(180);
    EXPECT_EQ(story.Events(), std::vector<std::string>{"hidden rewarded-unit"});
}

TEST_F(AdNetworkTest, ShowingWhatIsNotLoadedFailsToDisplay) {
    Start(QuickSettings());
    AdNetwork::ShowAd(AdFormat::Interstitial, kInter, "next_tps");
    engine.Tick();
    LoadAndWait(AdFormat::Interstitial, kInter);
    LoadAndWait(AdFormat::Rewarded, kRewarded);
    AdNetwork::ShowAd(AdFormat::Interstitial, kInter, "next_tps");
    AdNetwork::ShowAd(AdFormat::Rewarded, kRewarded, "revive_tps");
    engine.Tick();
    EXPECT_EQ(story.Events(),
              (std::vector<std::string>{"display failed inter-unit FullscreenAdNotReady", "loaded inter-unit",
                                        "loaded rewarded-unit", "displayed inter-unit at next_tps",
                                        "paid inter-unit",
                                        "display failed rewarded-unit FullscreenAdAlreadyShowing"}));
}

TEST_F(AdNetworkTest, HouseAdIsTappedThroughTheUi) {
    engine::UiSystem::Install(engine);
    AdNetworkSettings settings = QuickSettings();
    settings.autoClose = false;
    Start(settings);
    LoadAndWait(AdFormat::Interstitial, kInter);
    AdNetwork::ShowAd(AdFormat::Interstitial, kInter, "next_fps");
    engine.Tick();
    engine::GameObject* countdown = engine::UiQuery::Find("HouseAd/countdown");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->GetComponent<engine::Text>()->text, "Closes in 1");
    engine.RunFrames(90);
    EXPECT_EQ(countdown->GetComponent<engine::Text>()->text, "Tap X to close") << "stays until closed";

    story.Clear();
    EXPECT_TRUE(engine::UiQuery::Tap("HouseAd/clickArea"));
    EXPECT_TRUE(engine::UiQuery::Tap("HouseAd/closeButton"));
    engine.Tick();
    EXPECT_EQ(story.Events(), (std::vector<std::string>{"clicked inter-unit", "hidden inter-unit"}));
    EXPECT_EQ(engine::UiQuery::Find("HouseAd"), nullptr) << "the overlay is gone";
}

TEST_F(AdNetworkTest, BannerPaysEachTimeItAppearsAndTakesClicks) {
    engine::UiSystem::Install(engine);
    Start(QuickSettings());
    AdNetwork::CreateBanner(kBanner, BannerPosition::BottomCenter);
    AdNetwork::ShowBanner(kBanner);
    ASSERT_TRUE(RunUntil([] { return AdNetwork::IsBannerShown(kBanner); }));
    AdNetwork::HideBanner(kBanner);
    EXPECT_EQ(engine::UiQuery::Find("HouseBanner/bannerButton"), nullptr);
    AdNetwork::ShowBanner(kBanner);
    engine.Tick();
    EXPECT_TRUE(engine::UiQuery::Tap("HouseBanner/bannerButton"));
    EXPECT_EQ(story.Events(), (std::vector<std::string>{"loaded banner-unit", "paid banner-unit",
                                                        "paid banner-unit", "clicked banner-unit"}));
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[1].adFormat, "BANNER");
}

TEST_F(AdNetworkTest, NoKeyMeansNoStart) {
    AdNetwork::Configure(QuickSettings());
    AdNetwork::SetSdkKey("");
    AdNetwork::InitializeSdk();
    engine.RunFrames(120);
    EXPECT_FALSE(AdNetwork::IsInitialized());
    EXPECT_TRUE(log.HasError("no SDK key is set"));
}

}  // namespace
