/*
 * Reads and writes the ad state kept between launches, one preferences key for each value. A
 * getter and its setter must use the same key text, and each getter has a default for a first
 * launch.
 */
#include "api/ads/AdSavedSettings.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "extension/PrefsExtension.h"

namespace API::Ads {

namespace {

using engine::PlayerPrefs;
using VornExtension::PrefsExtension;

// Stops writing at the maximum: with 3, the stored value goes 0, 1, 2, 3 and then stays there.
void CountUpTo(const char* key, int max) {
    const int count = PlayerPrefs::GetInt(key, 0);
    if (count < max) PlayerPrefs::SetInt(key, count + 1);
}

}  // namespace

bool AdSavedSettings::IsSkippedAOA() {
    return PrefsExtension::GetBool("IsSkippedAOA", false);
}

void AdSavedSettings::SetSkippedAOA(bool skipped) {
    PrefsExtension::SetBool("IsSkippedAOA", skipped);
}

int AdSavedSettings::NumInterShowed() {
    return PlayerPrefs::GetInt("NumInterShowed", 0);
}

void AdSavedSettings::CountInterShowed() {
    CountUpTo("NumInterShowed", kMaxCounted);
}

int AdSavedSettings::NumRewardShowed() {
    return PlayerPrefs::GetInt("NumRewardShowed", 0);
}

void AdSavedSettings::CountRewardShowed() {
    CountUpTo("NumRewardShowed", kMaxCounted);
}

// The default of a day ago makes the first return to the game count as long after the last ad.
engine::DateTime AdSavedSettings::LastTimeRefocusShow() {
    const engine::DateTime aDayAgo =
        engine::DateTime::Now() - engine::TimeSpan(engine::TimeSpan::TicksPerDay);
    return PrefsExtension::GetDateTime("LastTimeRefocusShow", aDayAgo);
}

void AdSavedSettings::SetLastTimeRefocusShow(const engine::DateTime& time) {
    PrefsExtension::SetDateTime("LastTimeRefocusShow", time);
}

// Nothing saved and an unreadable text both give nullopt, and only the second logs an error;
// AdManager then keeps the settings it has.
std::optional<AdsRemoteSetting> AdSavedSettings::Settings() {
    const std::string text = PlayerPrefs::GetString("Settings", "");
    if (text.empty()) return std::nullopt;
    AdsRemoteSetting settings;
    std::string error;
    if (!engine::RecordCodec<AdsRemoteSetting>::FromJson(text, settings, error)) {
        engine::Log::Error(fmt::format(
            "[Ad Manager] the saved ad settings (preferences key \"Settings\") do not read: {}; the built-in "
            "limits apply until the remote settings arrive.",
            error));
        return std::nullopt;
    }
    return settings;
}

void AdSavedSettings::SetSettings(const AdsRemoteSetting& settings) {
    PrefsExtension::SetValue("Settings", settings);
}

}  // namespace API::Ads
