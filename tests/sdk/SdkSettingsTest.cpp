#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "sdk/SdkSettings.h"
#include "tests/support/LogCapture.h"

using namespace sdk;

namespace {

TEST(SdkSettingsTest, MissingSectionsAndKeysKeepTheirDefaults) {
    engine::Engine engine;
    LogCapture log;
    const SdkSettings settings = SdkSettings::Parse(
        R"({"ads": {"fillRate": 0.25, "countryCode": "de"}, "remoteConfig": {"file": "remote.json"},
            "analytics": {"collectorUrl": "http://127.0.0.1:9/c", "batchSize": 5}, "tutorials": {"url": "x"}})",
        "config.json", "/games/roomrun");
    EXPECT_DOUBLE_EQ(settings.ads.fillRate, 0.25);
    EXPECT_EQ(settings.ads.countryCode, "DE");
    EXPECT_EQ(settings.ads.sdkKey, AdNetworkSettings::DefaultSdkKey());
    EXPECT_EQ(settings.ads.sdkKey.size(), 86u);
    EXPECT_DOUBLE_EQ(settings.ads.rewardedSeconds, AdNetworkSettings{}.rewardedSeconds);
    EXPECT_EQ(settings.remoteConfig.file, "/games/roomrun/remote.json")
        << "taken from the config file's folder";
    EXPECT_EQ(settings.analytics.collectorUrl, "http://127.0.0.1:9/c");
    EXPECT_EQ(settings.analytics.batchSize, 5);
    EXPECT_EQ(settings.attribution.appToken, AttributionSettings{}.appToken);
    EXPECT_EQ(settings.sheets.baseUrl, "https://sheets.googleapis.com");
    EXPECT_EQ(settings.connectivity.probeUrl, "") << "nothing probed unless configured";
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(log.Lines().empty()) << "sections of others are theirs";
}

TEST(SdkSettingsTest, BadValuesAreReportedByKeyAndTheDefaultIsUsed) {
    engine::Engine engine;
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"ads": {"fillRate": 1.5}})",
         R"(config.json: "ads.fillRate" must be a number from 0 to 1; got 1.5; using 1)"},
        {R"({"ads": {"autoClose": "yes"}})",
         R"("ads.autoClose" must be true or false; got "yes"; using true)"},
        {R"({"ads": {"clickUrl": "file:///etc/passwd"}})",
         R"("ads.clickUrl" must be an http:// or https:// address)"},
        {R"({"analytics": {"batchSize": 0}})",
         R"("analytics.batchSize" must be a whole number from 1 to 1000; got 0; using 20)"},
        {R"({"analytics": {"collectorUrl": 7}})",
         R"("analytics.collectorUrl" must be an http:// or https:// address, or ""; got 7; using none)"},
        {R"({"remoteConfig": "on"})",
         R"("remoteConfig" must be an object of settings; got "on"; using the defaults)"},
        {R"({"attribution": {"environment": "staging"}})",
         R"("attribution.environment" must be "production" or "sandbox")"},
        {R"({"connectivity": {"probeUrl": "ping 8.8.8.8"}})",
         R"("connectivity.probeUrl" must be an http:// or https:// address, or ""; got "ping 8.8.8.8"; using none)"},
        {R"([1])", "must be one JSON object"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const SdkSettings settings = SdkSettings::Parse(c.json, "config.json");
        ASSERT_EQ(log.Errors().size(), 1u) << c.json;
        EXPECT_NE(log.Errors()[0].find(c.message), std::string::npos) << log.Errors()[0];
        const SdkSettings defaults;
        EXPECT_DOUBLE_EQ(settings.ads.fillRate, defaults.ads.fillRate);
        EXPECT_EQ(settings.ads.autoClose, defaults.ads.autoClose);
        EXPECT_EQ(settings.analytics.batchSize, defaults.analytics.batchSize);
        EXPECT_EQ(settings.attribution.environment, defaults.attribution.environment);
    }

    LogCapture log;
    const SdkSettings secret = SdkSettings::Parse(
        R"({"ads": {"sdkKey": "my-secret key"}, "attribution": {"appToken": "tok en"}, "sheets": {"apiKey": "a b"},
            "analytics": {"flushSecond": 3}})",
        "config.json");
    ASSERT_EQ(log.Errors().size(), 3u);
    for (const std::string& error : log.Errors()) {
        EXPECT_NE(error.find("a value that is not shown; using the default"), std::string::npos) << error;
        EXPECT_EQ(error.find("secret"), std::string::npos) << error;
        EXPECT_EQ(error.find("tok en"), std::string::npos) << error;
    }
    EXPECT_EQ(secret.ads.sdkKey, AdNetworkSettings::DefaultSdkKey());
    EXPECT_TRUE(log.HasLine(R"(unknown setting "analytics.flushSecond" is ignored)"));
}

// A refused address setting is shown in the error, but never its password or key.
TEST(SdkSettingsTest, ARefusedAddressIsReportedWithoutItsPasswordOrKey) {
    engine::Engine engine;
    const std::vector<std::string> keys{"ads.clickUrl", "remoteConfig.url", "analytics.collectorUrl",
                                        "sheets.baseUrl"};
    const std::vector<std::string> addresses{
        "http//player:hunter2@example.org/c", "ftp://player:hunter2@example.org/c?token=hunter2",
        "https://example.org/c?api_key=hunter2 &x=1", "https://player:hunter2@example.org/ c"};
    for (const std::string& key : keys) {
        const std::string section = key.substr(0, key.find('.')), name = key.substr(key.find('.') + 1);
        for (const std::string& address : addresses) {
            LogCapture log;
            SdkSettings::Parse(R"({")" + section + R"(": {")" + name + R"(": ")" + address + R"("}})",
                               "config.json");
            ASSERT_EQ(log.Errors().size(), 1u) << key << " " << address;
            const std::string& error = log.Errors()[0];
            EXPECT_NE(error.find("\"" + key + "\""), std::string::npos) << error;
            EXPECT_NE(error.find("example.org"), std::string::npos)
                << "the address is still recognisable: " << error;
            EXPECT_EQ(error.find("hunter2"), std::string::npos) << error;
        }
    }
}

}  // namespace
