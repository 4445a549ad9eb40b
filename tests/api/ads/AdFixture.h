#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include "api/ads/AdManager.h"
#include "api/ads/AdSavedSettings.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "sdk/SdkServices.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/HouseAd.h"
#include "tests/support/TestWorld.h"

// The test world with the house ad network on quick, deterministic settings, a wall clock that only
// moves when the test moves it, and an ad manager started on demand.
class AdFixture : public ::testing::Test, public TestWorld {
  protected:
    AdFixture() {
        settings.ads.initSeconds = 0.1;
        settings.ads.loadSeconds = 1.0;
        settings.ads.loadJitterSeconds = 0.0;
        settings.ads.appOpenSeconds = 1.0;
        settings.ads.interstitialSeconds = 1.0;
        settings.ads.rewardedSeconds = 2.0;
        engine::DateTime::SetClock([this] { return wallTicks; });
    }
    ~AdFixture() override { engine::DateTime::ResetClock(); }

    // Starts the ad manager with `limits` saved as the last remote settings.
    API::Ads::AdManager& StartAds(const API::Ads::AdsRemoteSetting& limits = {}) {
        sdk::SdkServices::Install(engine, settings, std::filesystem::path(::testing::TempDir()) / "ads",
                                  false);
        API::Ads::AdSavedSettings::SetSettings(limits);
        return CreateManager();
    }

    // A manager on a fresh object, as a new launch would make it.
    API::Ads::AdManager& CreateManager() {
        auto* object = engine::GameObject::Create("AdManager");
        object->SetActive(false);
        auto* ads = object->AddComponent<API::Ads::AdManager>();
        ads->AndroidConfigs.Applovin = {.AppOpenAdsID = "aoa-unit",
                                        .InterID = "inter-unit",
                                        .BannerID = "banner-unit",
                                        .RewardedID = "rewarded-unit"};
        object->SetActive(true);
        return *ads;
    }

    // The full-screen ad on screen once it is there.
    sdk::HouseAd* AwaitAd() {
        RunUntil([] { return sdk::AdNetwork::CurrentAd() != nullptr; }, 120);
        return sdk::AdNetwork::CurrentAd();
    }
    void CloseAd() {
        ASSERT_NE(sdk::AdNetwork::CurrentAd(), nullptr);
        sdk::AdNetwork::CurrentAd()->Close();
        engine.Tick();
    }

    void MoveWallClock(double seconds) {
        wallTicks += static_cast<int64_t>(seconds * engine::TimeSpan::TicksPerSecond);
    }

    sdk::SdkSettings settings;
    int64_t wallTicks = engine::DateTime(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc).Ticks();
};
