// A record text as the preferences store hands it back: the saved ad settings, a stored date-time, a
// colour and JSON arrays of records, each read through the helpers the game reads them with.
#include <string>
#include <vector>

#include "api/ads/AdSavedSettings.h"
#include "api/ads/AdsRemoteSetting.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "extension/JsonHelper.h"
#include "extension/PrefsExtension.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

int Records(const std::uint8_t* data, std::size_t size) {
    const auto engine = QuietEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"Settings", "last_time_login", "record", "tint"})
        engine::PlayerPrefs::SetString(key, text);
    API::Ads::AdSavedSettings::Settings();
    VornExtension::PrefsExtension::GetDateTime("last_time_login", engine::DateTime::MinValue);
    VornExtension::PrefsExtension::GetValue("record", API::Ads::AdsRemoteSetting{});
    VornExtension::PrefsExtension::GetColor("tint", engine::Color{});
    JsonHelper::getJsonArray<int>(text);
    JsonHelper::getJsonArray<std::string>(text);
    JsonHelper::getJsonArray<API::Ads::AdsRemoteSetting>(text);
    return 0;
}

}  // namespace fuzz
