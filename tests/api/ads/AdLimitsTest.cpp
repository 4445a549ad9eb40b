/*
 * Drives an ad manager against the house ad network and checks when ads are shown, refused,
 * counted and retried. ReadyAds brings most tests to a state with both ad kinds loaded; those on
 * failing loads, a missing SDK key or test mode start the manager directly. Single ticks between a
 * request and its check pin down the frame in which the answer comes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/api/ads/AdFixture.h"

using API::Ads::AdManager;
using API::Ads::AdSavedSettings;
using API::Ads::AdsRemoteSetting;

namespace {

class AdLimitsTest : public AdFixture {
  protected:
    // An initialised manager whose interstitial and rewarded video are loaded; app-open ads are off so
    // they stay out of the way.
    AdManager& ReadyAds(AdsRemoteSetting limits = {}) {
        limits.IsShowAOA = false;
        AdManager& ads = StartAds(limits);
        EXPECT_TRUE(
            RunUntil([&] { return ads.IsAdsInited() && ads.IsInterReady() && ads.IsRewardedReady(); }));
        return ads;
    }
};

TEST_F(AdLimitsTest, SecondInterstitialWithinTheIntervalCallsBackNextFrameWithoutAnAd) {
    AdManager& ads = ReadyAds();
    // Lets the default 20 s interval pass before the first request; tests with TimeBetweenShowFull
    // at 0 need no such wait.
    RunSeconds(20.5);
    int finished = 0;
    ads.ShowFull("next_tps", [&] { ++finished; });
    ASSERT_NE(AwaitAd(), nullptr);
    EXPECT_EQ(sdk::AdNetwork::CurrentAd()->Info().placement, "next_tps");
    EXPECT_EQ(finished, 0) << "the caller waits for the ad to close";
    CloseAd();
    RunUntil([&] { return finished == 1; }, 3);
    EXPECT_EQ(finished, 1);

    // With the next interstitial loaded, the refusal below can come from the interval and not from
    // a missing ad.
    ASSERT_TRUE(RunUntil([&] { return ads.IsInterReady(); }));
    int second = 0;
    ads.ShowFull("next_tps", [&] { ++second; });
    EXPECT_EQ(second, 0) << "never inside the call";
    engine.Tick();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(sdk::AdNetwork::CurrentAd(), nullptr);
    EXPECT_EQ(AdSavedSettings::NumInterShowed(), 1);
}

TEST_F(AdLimitsTest, RewardedVideoRestartsTheInterstitialInterval) {
    AdManager& ads = ReadyAds();
    // More than 20 s have passed before the video starts, so the refusal further down is due to
    // the video.
    RunSeconds(21);
    std::vector<bool> rewards;
    ads.ShowRewardedVideo("revive_tps", [&](bool earned) { rewards.push_back(earned); });
    ASSERT_TRUE(RunUntil([&] { return !rewards.empty(); }));
    EXPECT_EQ(rewards, std::vector<bool>{true});
    ASSERT_TRUE(RunUntil([] { return sdk::AdNetwork::CurrentAd() == nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return ads.IsInterReady(); }));
    EXPECT_FALSE(ads.CanShowFull());

    int finished = 0;
    ads.ShowFull("next_tps", [&] { ++finished; });
    engine.Tick();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sdk::AdNetwork::CurrentAd(), nullptr) << "refused within 20 s of the video";

    // The video closed before this wait began, so 20 s more takes the request past the interval.
    RunSeconds(20);
    EXPECT_TRUE(ads.CanShowFull());
    ads.ShowFull("next_tps", [&] { ++finished; });
    EXPECT_NE(AwaitAd(), nullptr);
}

TEST_F(AdLimitsTest, RewardedVideoClosedEarlyAnswersFalseOnce) {
    AdManager& ads = ReadyAds();
    std::vector<bool> rewards;
    ads.ShowRewardedVideo("get_skin_1", [&](bool earned) { rewards.push_back(earned); });
    ASSERT_NE(AwaitAd(), nullptr);
    // Closing the video as soon as it appears, before its 2 s are over, forfeits the reward. The
    // extra 0.1 s gives a second answer time to arrive, and the one-element comparison would catch
    // it.
    CloseAd();
    RunSeconds(0.1);
    EXPECT_EQ(rewards, std::vector<bool>{false});
    EXPECT_EQ(AdSavedSettings::NumRewardShowed(), 0);
}

TEST_F(AdLimitsTest, SavedShowCountersStopAtThree) {
    AdManager& ads = ReadyAds({.TimeBetweenShowFull = 0});
    // Four interstitials are shown but the counter reads 3. Each round first waits for a loaded
    // one, as ShowFull needs it.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(RunUntil([&] { return ads.IsInterReady(); }));
        ads.ShowFull("next_tps", {});
        ASSERT_NE(AwaitAd(), nullptr);
        CloseAd();
    }
    EXPECT_EQ(AdSavedSettings::NumInterShowed(), 3);
}

TEST_F(AdLimitsTest, ClickCapsStopLoadsAndTheBanner) {
    AdManager& ads = ReadyAds({.TimeBetweenShowFull = 0});
    // Each clicked interstitial counts; after the third, no further interstitial is loaded this launch.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(RunUntil([&] { return ads.IsInterReady(); })) << "click " << i;
        ads.ShowFull("next_tps", {});
        ASSERT_NE(AwaitAd(), nullptr);
        sdk::AdNetwork::CurrentAd()->Click();
        EXPECT_TRUE(ads.IsAdsLeaveApp());
        CloseAd();
    }
    RunSeconds(5);
    EXPECT_FALSE(ads.IsInterReady());

    ads.ShowBanner();
    ASSERT_TRUE(RunUntil([] { return sdk::AdNetwork::IsBannerShown("banner-unit"); }));
    // The banner cap is tested on both sides: two clicks leave it shown, the third takes it down,
    // and a new request is then refused with a log line.
    for (int i = 0; i < 2; ++i)
        sdk::AdNetwork::ClickBanner("banner-unit");
    engine.Tick();
    EXPECT_TRUE(sdk::AdNetwork::IsBannerShown("banner-unit")) << "two clicks leave it up";
    sdk::AdNetwork::ClickBanner("banner-unit");
    RunUntil([] { return !sdk::AdNetwork::IsBannerShown("banner-unit"); }, 10);
    EXPECT_FALSE(sdk::AdNetwork::IsBannerShown("banner-unit"));
    ads.ShowBanner();
    RunSeconds(0.1);
    EXPECT_FALSE(sdk::AdNetwork::IsBannerShown("banner-unit"));
    EXPECT_TRUE(log.HasLine("Can't Request Banner"));
}

TEST_F(AdLimitsTest, FailedLoadsRetryOnTheirSchedules) {
    // Set before StartAds, which hands the settings to the services; the callbacks are added
    // before it too, so the first failure is caught.
    settings.ads.failureRate = 1.0;
    std::vector<float> interFailures;
    int rewardedFailures = 0;
    const auto interFailed = sdk::AdNetwork::Callbacks(sdk::AdFormat::Interstitial)
                                 .onAdLoadFailed.Add([&](const std::string&, const sdk::AdError&) {
                                     interFailures.push_back(engine::Time::RealTime());
                                 });
    const auto rewardedFailed =
        sdk::AdNetwork::Callbacks(sdk::AdFormat::Rewarded)
            .onAdLoadFailed.Add([&](const std::string&, const sdk::AdError&) { ++rewardedFailures; });
    StartAds();
    // The first failure falls about 1 s in. Seven retries add 190 s of waiting and 7 s of loading,
    // so the eighth failure comes near 198 s; a ninth would need another 65 s and stays outside
    // the run.
    RunSeconds(215);

    // Each retry waits 2^n seconds (n = failures so far, at most 6) and then loads for 1 s.
    const std::vector<float> waits{2, 4, 8, 16, 32, 64, 64};
    ASSERT_GE(interFailures.size(), waits.size() + 1);
    for (size_t i = 0; i < waits.size(); ++i)
        EXPECT_NEAR(interFailures[i + 1] - interFailures[i], waits[i] + 1.f, 0.1f) << "retry " << i + 1;
    EXPECT_EQ(rewardedFailures, 4) << "the first load and three immediate retries";
}

TEST_F(AdLimitsTest, WithoutAnSdkKeyRequestsAnswerAtOnceAndStartUpTimesOut) {
    settings.ads.sdkKey.clear();
    AdManager& ads = StartAds();
    int finished = 0;
    std::vector<bool> rewards;
    // The two requests answer differently: the video's callback runs inside the call with false,
    // the interstitial's on the next tick.
    ads.ShowFull("next_tps", [&] { ++finished; });
    ads.ShowRewardedVideo("revive_tps", [&](bool earned) { rewards.push_back(earned); });
    EXPECT_EQ(rewards, std::vector<bool>{false});
    engine.Tick();
    EXPECT_EQ(finished, 1);
    // IsAOAShowed also turns true when the start-up wait runs out without an ad; the log line
    // below confirms that this was the reason.
    EXPECT_TRUE(RunUntil([&] { return ads.IsAOAShowed(); }));
    EXPECT_FALSE(ads.IsAdsInited());
    EXPECT_TRUE(log.HasLine("Cant show AOA. Time Over!"));
}

TEST_F(AdLimitsTest, TestModeRewardsAtOnceAndShowsNoInterstitial) {
    AdManager& ads = StartAds();
    ads.IsCheating = true;
    ASSERT_TRUE(RunUntil([&] { return ads.IsAdsInited() && ads.IsInterReady(); }));
    // Loaded and past the interval, the interstitial could otherwise be shown, so its absence is
    // down to IsCheating.
    RunSeconds(21);
    std::vector<bool> rewards;
    ads.ShowRewardedVideo("revive_tps", [&](bool earned) { rewards.push_back(earned); });
    EXPECT_EQ(rewards, std::vector<bool>{true});
    int finished = 0;
    ads.ShowFull("next_tps", [&] { ++finished; });
    engine.Tick();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sdk::AdNetwork::CurrentAd(), nullptr);
}

TEST_F(AdLimitsTest, SecretKeyIsNeverLogged) {
    StartAds();
    // Three seconds take in the 0.1 s initialisation and the first 1 s loads, so their log lines
    // are searched too.
    RunSeconds(3);
    const std::string key = settings.ads.sdkKey;
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.find(key), std::string::npos) << line;
}

}  // namespace
