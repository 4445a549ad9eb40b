#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "api/ads/AdManager.h"
#include "api/log_event/AdjustLogger.h"
#include "api/log_event/FirebaseLogger.h"
#include "api/sheets/SheetReader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/SdkServices.h"
#include "sdk/attribution/AttributionService.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/TickUntil.h"
#include "tests/sdk/TempDir.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr const char* kAppToken = "tk4Rz8Wq2Yx6";
constexpr const char* kApiKey = "AIzaSyQ-Secret_Key-0123456789abcdefghij";

TEST(ServiceSecretsTest, ARunOfTheLoggersAndTheSheetReaderLogsNoSecret) {
    TempDir dir;
    LoopbackServer server;
    server.Server().Get(
        R"(/v4/spreadsheets/good/values/.*)", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"range":"A1:B2","majorDimension":"ROWS","values":[["coin","10"]]})",
                          "application/json");
        });
    server.Server().Get(R"(/v4/spreadsheets/bad/values/.*)",
                        [](const httplib::Request&, httplib::Response& r) {
                            r.status = 403;
                            r.set_content(R"({"error":{"message":"API key not valid"}})", "application/json");
                        });

    engine::Engine engine;
    LogCapture log;
    engine::Log::OpenFile(dir.Path() / "roomrun.log");
    sdk::SdkSettings settings;
    settings.attribution.appToken = kAppToken;
    settings.sheets.apiKey = kApiKey;
    settings.sheets.baseUrl = server.Url("");
    sdk::SdkServices::Install(engine, settings, dir.Path(), false);

    API::LogEvent::FirebaseLogger::SetRemoteFetchCheck([] { return true; });
    engine::GameObject& services = *engine::GameObject::Create("Services");
    services.AddComponent<API::LogEvent::FirebaseLogger>();
    services.AddComponent<API::LogEvent::AdjustLogger>();
    engine.Tick();
    API::Ads::AdManager::OnInitilized.Invoke();
    API::Ads::AdManager::OnApplovinAdsRevenuePaid.Invoke({"inter-unit", "INTER", "house", "next_tps", 0.005});
    for (const char* sheet : {"good", "bad"}) {
        const engine::AsyncOperation read = API::SheetReader::ReadFromSheet(sheet, "A1:B2", {});
        ASSERT_TRUE(TickUntil(engine, [&] { return read.IsDone(); }));
    }
    engine.Tick();
    engine::Log::OpenFile({});

    EXPECT_TRUE(sdk::AttributionService::IsStarted());
    std::string all;
    for (const auto& line : log.Lines())
        all += line + "\n";
    for (const auto& line : log.Errors())
        all += line + "\n";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
        if (entry.is_regular_file()) all += TempDir::Read(entry.path());
    EXPECT_NE(all.find("\"unit\":\"inter-unit\""), std::string::npos) << "the revenue record was written";
    EXPECT_NE(all.find("\"name\":\"ad_impression\""), std::string::npos) << "the impression event was sent";
    EXPECT_NE(all.find("Request data from: " + server.Url("/v4/spreadsheets/bad/values/A1:B2?key=***")),
              std::string::npos);
    EXPECT_TRUE(log.HasError("HTTP 403"));
    for (const char* secret : {kAppToken, kApiKey})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " leaked:\n" << all;
}

}  // namespace
