#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/app/AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/SdkServices.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/HouseAd.h"
#include "sdk/analytics/AnalyticsService.h"
#include "sdk/attribution/AttributionService.h"
#include "sdk/remote_config/RemoteConfigService.h"
#include "sdk/sheets/SheetsService.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/SilentServer.h"
#include "tests/engine/net/TickUntil.h"
#include "tests/sdk/TempDir.h"
#include "tests/support/LogCapture.h"

using namespace sdk;

namespace {

constexpr const char* kSdkKey =
    "SdkKeyZq7Vw3Pn9Lx2Hr5Tb8Mc4Jd6Kf1Gs0Ae3Uy7Io2Pl5Qk9Wm4Xn8Cv6Bz1Dr3Ft7Gh2Jk5Lm9Np4Qr8St6Uv";
constexpr const char* kAppToken = "tk4Rz8Wq2Yx6";
constexpr const char* kApiKey = "AIzaSyQ-Secret_Key-0123456789abcdefghij";

// Everything written in the run: the log file, every line logged and the files of the data folder.
std::string Everything(const LogCapture& log, const TempDir& dir) {
    std::string all;
    for (const auto& line : log.Lines())
        all += line + "\n";
    for (const auto& line : log.Errors())
        all += line + "\n";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
        if (entry.is_regular_file()) all += TempDir::Read(entry.path());
    return all;
}

TEST(SecretsTest, ARunThatUsesTheSecretsLogsNoneOfThem) {
    TempDir dir;
    LoopbackServer server;
    server.Server().Get(R"(/v4/spreadsheets/.*)", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"range":"A1:B2","majorDimension":"ROWS","values":[["k","v"]]})",
                             "application/json");
    });
    server.Server().Post("/collect",
                         [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    const SilentServer offline(false);

    engine::Engine engine;
    LogCapture log;
    engine::Log::OpenFile(dir.Path() / "roomrun.log");
    engine::AppOptions options;
    options.headless = true;
    options.dataDir = dir.Path();
    options.configFile = dir.Path() / "services.json";
    options.configText = fmt::format(
        R"({{"ads": {{"sdkKey": "{}", "initSeconds": 0, "loadSeconds": 0, "loadJitterSeconds": 0, "interstitialSeconds": 0.1,
                     "clickUrl": "https://example.com/house?ref=ad"}},
             "attribution": {{"appToken": "{}"}},
             "sheets": {{"apiKey": "{}", "baseUrl": "{}"}},
             "analytics": {{"collectorUrl": "{}", "flushSeconds": 0}},
             "remoteConfig": {{"url": "{}"}}}})",
        kSdkKey, kAppToken, kApiKey, server.Url(""), server.Url("/collect"), offline.Url("/config"));
    SdkServices::Install(engine, options);
    ASSERT_EQ(SdkServices::Settings().ads.sdkKey, kSdkKey);

    // What the game's managers do with them.
    AdNetwork::SetSdkKey(SdkServices::Settings().ads.sdkKey);
    AdNetwork::InitializeSdk();
    ASSERT_TRUE(TickUntil(
        engine, [] { return AdNetwork::IsInitialized(); }, 10));
    AttributionService::Start(SdkServices::Settings().attribution.appToken, "production");
    const auto trackRevenue =
        AdNetwork::Callbacks(AdFormat::Interstitial)
            .onAdRevenuePaid.Add([](const std::string&, const AdInfo& info) {
                AttributionService::TrackAdRevenue({"applovin_max_sdk", info.revenue, "USD", info.networkName,
                                                    info.adUnitIdentifier, info.placement});
            });
    AdNetwork::LoadAd(AdFormat::Interstitial, "inter");
    engine.RunFrames(2);
    AdNetwork::ShowAd(AdFormat::Interstitial, "inter", "next_tps");
    engine.Tick();
    ASSERT_NE(AdNetwork::CurrentAd(), nullptr);
    AdNetwork::CurrentAd()->Click();
    engine.RunFrames(30);

    const std::string url = SheetsService::ValuesUrl(SdkServices::Settings().sheets.apiKey, "sheet", "A1:B2");
    engine::Log::Info("Request data from: " + SheetsService::MaskKey(url));
    std::string body;
    const engine::AsyncOperation sheet =
        SheetsService::FetchValues("sheet", "A1:B2", [&](const engine::HttpResponse& r) { body = r.body; });
    ASSERT_TRUE(TickUntil(engine, [&] { return sheet.IsDone(); }));
    EXPECT_NE(body.find("majorDimension"), std::string::npos);

    AnalyticsService::LogEvent("login");
    engine.Tick();
    ASSERT_TRUE(TickUntil(engine, [] { return AnalyticsService::FailedAttempts() == 1; }));
    const engine::AsyncOperation fetch = RemoteConfigService::FetchAsync(0);
    ASSERT_TRUE(TickUntil(engine, [&] { return fetch.IsDone(); }));

    const std::string all = Everything(log, dir);
    EXPECT_NE(all.find("Request data from: " + server.Url("/v4/spreadsheets/sheet/values/A1:B2?key=***")),
              std::string::npos);
    EXPECT_NE(all.find("\"unit\":\"inter\""), std::string::npos) << "the revenue record was written";
    for (const char* secret : {kSdkKey, kAppToken, kApiKey})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " leaked:\n" << all;
    engine::Log::OpenFile({});
}

}  // namespace
