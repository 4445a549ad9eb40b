#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "api/ads/AdManager.h"
#include "api/remote_config/AppRemoteDatas.h"
#include "api/remote_config/RemoteConfigManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "extension/PrefsExtension.h"
#include "sdk/SdkServices.h"
#include "tests/support/TestWorld.h"

using API::RemoteConfig::AppRemoteDatas;
using API::RemoteConfig::IRemoteBindable;
using API::RemoteConfig::RemoteConfigManager;
using API::RemoteConfig::RemoteMember;
using engine::PlayerPrefs;

namespace {

// String members bound under the keys a test chooses.
struct BoundTexts : IRemoteBindable {
    explicit BoundTexts(std::vector<std::string> boundKeys)
        : keys(std::move(boundKeys)), values(keys.size()) {}
    std::vector<RemoteMember> RemoteMembers() override {
        std::vector<RemoteMember> members;
        for (size_t i = 0; i < keys.size(); ++i)
            members.emplace_back(keys[i], &values[i]);
        return members;
    }
    std::vector<std::string> keys;
    std::vector<std::string> values;
};

// One launch of the game's remote values: a test world, the preferences in a file that outlives it,
// the service reading `remoteJson` (none: offline, every fetch fails), the manager and the data holder.
struct Launch : TestWorld {
    Launch(const std::filesystem::path& folder, const std::optional<std::string>& remoteJson) {
        PlayerPrefs::Open(folder / "prefs.db");
        sdk::SdkSettings settings;
        if (remoteJson) {
            settings.remoteConfig.file = (folder / "remote.json").string();
            std::ofstream(settings.remoteConfig.file) << *remoteJson;
        }
        sdk::SdkServices::Install(engine, settings, folder, false);
        manager = engine::GameObject::Create("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
        datas = engine::GameObject::Create("AppRemoteDatas")->AddComponent<AppRemoteDatas>();
    }
    bool RunUntilFetched(std::source_location caller = std::source_location::current()) {
        return RunUntil([this] { return manager->IsFetchedDatas(); }, 600, caller);
    }

    RemoteConfigManager* manager = nullptr;
    AppRemoteDatas* datas = nullptr;
};

class RemoteConfigTest : public ::testing::Test {
  protected:
    RemoteConfigTest() {
        folder = std::filesystem::path(::testing::TempDir()) /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    std::filesystem::path folder;
};

TEST_F(RemoteConfigTest, FirstOfflineLaunchKeepsTheBuiltInValues) {
    Launch launch(folder, std::nullopt);
    ASSERT_TRUE(launch.RunUntilFetched()) << "a failed fetch still completes";
    EXPECT_EQ(launch.datas->LevelShowRate, 2);
    EXPECT_FLOAT_EQ(launch.datas->TimeDelayShowFlyVehicle, 30.f);
    EXPECT_TRUE(launch.datas->UseRate);
}

TEST_F(RemoteConfigTest, SecondOfflineLaunchBindsTheValuesSavedByTheFirstFetch) {
    {
        Launch online(
            folder, R"({"level_show_rate": 5, "time_delay_show_fly_vehicle": 12.5, "use_rate_new": false})");
        ASSERT_TRUE(online.RunUntilFetched());
        EXPECT_EQ(online.datas->LevelShowRate, 5);
        EXPECT_FLOAT_EQ(online.datas->TimeDelayShowFlyVehicle, 12.5f);
        EXPECT_FALSE(online.datas->UseRate);
        EXPECT_FLOAT_EQ(online.datas->TimeDelayShowFlyVehicleIncrease, 30.f) << "not fetched: its default";
    }
    Launch offline(folder, std::nullopt);
    // From the moment of binding, before any frame has run.
    EXPECT_EQ(offline.datas->LevelShowRate, 5);
    EXPECT_FLOAT_EQ(offline.datas->TimeDelayShowFlyVehicle, 12.5f);
    EXPECT_FALSE(offline.datas->UseRate);
    ASSERT_TRUE(offline.RunUntilFetched());
    EXPECT_EQ(offline.datas->LevelShowRate, 5) << "the saved values are the offline defaults";
    EXPECT_FLOAT_EQ(offline.datas->TimeDelayShowFlyVehicle, 12.5f);
    EXPECT_FALSE(offline.datas->UseRate);
}

TEST_F(RemoteConfigTest, EachSavedVariantIsKeptOnlyWhenTheValueReadsAsItsType) {
    BoundTexts texts({"word", "one", "big"});
    Launch launch(folder, R"({"word": "abc", "one": "1", "big": "9999999999"})");
    launch.manager->Bind(texts);
    ASSERT_TRUE(launch.RunUntilFetched());
    struct Case {
        const char* key;
        bool asFloat, asInt, asBool;
    };
    for (const Case& c : {Case{"word", false, false, false}, Case{"one", true, true, true},
                          Case{"big", true, false, false}}) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(PlayerPrefs::HasKey(RemoteConfigManager::SaveStringKey(c.key)));
        EXPECT_EQ(PlayerPrefs::HasKey(RemoteConfigManager::SaveFloatKey(c.key)), c.asFloat);
        EXPECT_EQ(PlayerPrefs::HasKey(RemoteConfigManager::SaveIntKey(c.key)), c.asInt);
        EXPECT_EQ(PlayerPrefs::HasKey(RemoteConfigManager::SaveBoolKey(c.key)), c.asBool);
    }
    EXPECT_EQ(PlayerPrefs::GetString("word_remote_string"), "abc");
    EXPECT_TRUE(VornExtension::PrefsExtension::GetBool("one_remote_bool", false));
    EXPECT_EQ(PlayerPrefs::GetInt("one_remote_int"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("one_remote_float"), 1.f);
}

TEST_F(RemoteConfigTest, ValueOfTheWrongTypeLeavesTheMemberAndSaysWhich) {
    Launch launch(folder, R"({"level_show_rate": "abc"})");
    ASSERT_TRUE(launch.RunUntilFetched());
    EXPECT_EQ(launch.datas->LevelShowRate, 2);
    EXPECT_TRUE(launch.log.HasError("level_show_rate"));
}

// A big body costs one commit of the bound keys, not a synced write per key and variant, and no rows stay.
TEST_F(RemoteConfigTest, OnlyTheBoundKeysOfAHugeBodyAreSavedAndLongValuesAreCutInTheLog) {
    const std::string longText(10000, 'x');
    std::string body = R"({"level_show_rate": 5, "long_text": ")" + longText + "\"";
    for (int i = 0; i < 20000; ++i)
        body += ", \"unbound_" + std::to_string(i) + "\": " + std::to_string(i);
    body += "}";
    BoundTexts texts({"long_text"});
    Launch launch(folder, body);
    launch.manager->Bind(texts);
    ASSERT_TRUE(launch.RunUntilFetched());

    EXPECT_EQ(launch.datas->LevelShowRate, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("level_show_rate_remote_int"), 5);
    EXPECT_EQ(texts.values[0], longText);
    EXPECT_EQ(PlayerPrefs::GetString("long_text_remote_string"), longText) << "saved whole";
    for (const std::string key : {"unbound_0", "unbound_19999"}) {
        for (const std::string& saved :
             {RemoteConfigManager::SaveStringKey(key), RemoteConfigManager::SaveIntKey(key),
              RemoteConfigManager::SaveFloatKey(key), RemoteConfigManager::SaveBoolKey(key)})
            EXPECT_FALSE(PlayerPrefs::HasKey(saved)) << saved;
    }
    size_t longest = 0;
    for (const auto& line : launch.log.Lines())
        longest = std::max(longest, line.size());
    EXPECT_LT(longest, 1000u) << "a remote value was echoed whole";
    EXPECT_TRUE(launch.log.HasLine("long_text: xxx"));
    EXPECT_TRUE(launch.log.HasLine("10000 bytes in all"));
    EXPECT_LT(launch.log.Lines().size(), 100u) << "every fetched key was listed";
}

struct RangeCase {
    const char* body;
    const char* key;
};

// Out of range, or beyond the member's type: the member keeps its value, the error names the key, and the
// value is not saved for the next launch either.
TEST_F(RemoteConfigTest, ValueOutsideItsMembersRangeKeepsTheDefaultAndSaysWhichKey) {
    const RangeCase cases[] = {
        {R"({"level_show_rate": -5})", "level_show_rate"},
        {R"({"level_show_rate": 1001})", "level_show_rate"},
        {R"({"level_show_rate": 1e300})", "level_show_rate"},
        {R"({"time_delay_show_fly_vehicle": -1})", "time_delay_show_fly_vehicle"},
        {R"({"time_delay_show_fly_vehicle": 0.5})", "time_delay_show_fly_vehicle"},
        {R"({"time_delay_show_fly_vehicle": 1e300})", "time_delay_show_fly_vehicle"},
        {R"({"time_delay_show_fly_vehicle_increase": 1e6})", "time_delay_show_fly_vehicle_increase"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].body);
        const std::filesystem::path run = folder / std::to_string(i);
        std::filesystem::create_directories(run);
        for (const std::optional<std::string>& remote :
             {std::optional<std::string>(cases[i].body), std::optional<std::string>()}) {
            Launch launch(run, remote);
            ASSERT_TRUE(launch.RunUntilFetched());
            EXPECT_EQ(launch.datas->LevelShowRate, 2);
            EXPECT_FLOAT_EQ(launch.datas->TimeDelayShowFlyVehicle, 30.f);
            EXPECT_FLOAT_EQ(launch.datas->TimeDelayShowFlyVehicleIncrease, 30.f);
            EXPECT_EQ(launch.log.HasError(std::string("\"") + cases[i].key + "\""), remote.has_value())
                << (remote ? "the fetching launch" : "the next launch, offline");
        }
    }
}

TEST_F(RemoteConfigTest, ValuesAtTheEdgesOfTheRangesAreTaken) {
    Launch launch(folder, R"({"level_show_rate": 0, "time_delay_show_fly_vehicle": 3600,
                            "time_delay_show_fly_vehicle_increase": 0})");
    ASSERT_TRUE(launch.RunUntilFetched());
    EXPECT_EQ(launch.datas->LevelShowRate, 0);
    EXPECT_FLOAT_EQ(launch.datas->TimeDelayShowFlyVehicle, 3600.f);
    EXPECT_FLOAT_EQ(launch.datas->TimeDelayShowFlyVehicleIncrease, 0.f);
    EXPECT_TRUE(launch.log.Errors().empty());
}

TEST_F(RemoteConfigTest, SavedValueOutsideItsRangeIsDroppedAtBinding) {
    PlayerPrefs::Open(folder / "prefs.db");
    PlayerPrefs::SetInt("level_show_rate_remote_int", -5);
    PlayerPrefs::Close();
    Launch launch(folder, std::nullopt);
    EXPECT_EQ(launch.datas->LevelShowRate, 2);
    EXPECT_TRUE(launch.log.HasError("\"level_show_rate\""));
    EXPECT_FALSE(PlayerPrefs::HasKey("level_show_rate_remote_int"));
    ASSERT_TRUE(launch.RunUntilFetched());
    EXPECT_EQ(launch.datas->LevelShowRate, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("level_show_rate_remote_int"), 2) << "the default the fetch kept is saved";
    EXPECT_EQ(launch.log.Errors().size(), 1u);
}

TEST_F(RemoteConfigTest, KeyBoundTwiceKeepsTheFirstDefault) {
    Launch launch(folder, std::nullopt);
    launch.manager->AddDefault("level_show_rate", 7);
    EXPECT_EQ(std::get<int>(launch.manager->Defaults().at("level_show_rate")), 2);
}

TEST_F(RemoteConfigTest, RemoteAdSettingsReachTheAdManagerAndAreSaved) {
    const std::string remote =
        R"({"test_android": "{\"TimeBetweenShowFull\": 45,\r\n \"MaxClickFull\": 1}"})";
    Launch launch(folder, remote);
    auto* object = engine::GameObject::Create("AdManager");
    auto* ads = object->AddComponent<API::Ads::AdManager>();
    ASSERT_TRUE(launch.RunUntilFetched());
    EXPECT_TRUE(ads->SettingComplete());
    EXPECT_EQ(ads->RemoteSettings.TimeBetweenShowFull, 45);
    EXPECT_EQ(ads->RemoteSettings.MaxClickFull, 1);
    EXPECT_EQ(ads->RemoteSettings.MaxClickBanner, 3) << "members left out keep their defaults";
    EXPECT_NE(PlayerPrefs::GetString("Settings").find("\"TimeBetweenShowFull\":45"), std::string::npos);
}

TEST_F(RemoteConfigTest, UnreadableRemoteAdSettingsKeepTheSavedOnes) {
    PlayerPrefs::Open(folder / "prefs.db");
    PlayerPrefs::SetString("Settings", R"({"TimeBetweenShowFull": 33})");
    PlayerPrefs::Close();
    Launch launch(folder, R"({"test_android": "{not json"})");
    auto* ads = engine::GameObject::Create("AdManager")->AddComponent<API::Ads::AdManager>();
    ASSERT_TRUE(launch.RunUntilFetched());
    EXPECT_EQ(ads->RemoteSettings.TimeBetweenShowFull, 33);
    EXPECT_EQ(PlayerPrefs::GetString("Settings"), R"({"TimeBetweenShowFull": 33})");
    EXPECT_TRUE(launch.log.HasError("test_android"));
}

}  // namespace
