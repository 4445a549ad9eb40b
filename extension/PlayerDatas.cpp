/*
 * Gives typed access to a handful of stored player values, with no cached copy here: getters read
 * the preferences store and setters write to it. Only the vibration setter also notifies
 * listeners.
 */
#include "extension/PlayerDatas.h"

#include "engine/prefs/PlayerPrefs.h"
#include "extension/PrefsExtension.h"

namespace VornExtension {

namespace {
// These strings identify the stored values; after renaming one, its getter no longer finds what
// was saved under the old key and returns the default.
constexpr const char* kCanVibrateKey = "can_vibrate";
constexpr const char* kIsRatedAppKey = "is_rated_app";
constexpr const char* kRateCountKey = "rate_count";
constexpr const char* kLastTimeLoginKey = "last_time_login";
constexpr const char* kDayLoginKey = "day_login";
}  // namespace

engine::StaticEvent<bool> PlayerDatas::OnChangeVibrateSettingCallback;

bool PlayerDatas::CanVibrate() {
    return PrefsExtension::GetBool(kCanVibrateKey, true);
}

void PlayerDatas::SetCanVibrate(bool canVibrate) {
    PrefsExtension::SetBool(kCanVibrateKey, canVibrate);
    // Raised after the write, so a listener that calls CanVibrate sees the new setting; it fires
    // even when the value did not change.
    OnChangeVibrateSettingCallback.Invoke(CanVibrate());
}

bool PlayerDatas::IsRatedApp() {
    return PrefsExtension::GetBool(kIsRatedAppKey, false);
}

void PlayerDatas::SetIsRatedApp(bool isRated) {
    PrefsExtension::SetBool(kIsRatedAppKey, isRated);
}

int PlayerDatas::RateCount() {
    return engine::PlayerPrefs::GetInt(kRateCountKey, 0);
}

// Stores the number as given; counting up is left to the caller.
void PlayerDatas::SetRateCount(int count) {
    engine::PlayerPrefs::SetInt(kRateCountKey, count);
}

engine::DateTime PlayerDatas::LastTimeLogin() {
    return PrefsExtension::GetDateTime(kLastTimeLoginKey, engine::DateTime::MinValue);
}

void PlayerDatas::SetLastTimeLogin(const engine::DateTime& time) {
    PrefsExtension::SetDateTime(kLastTimeLoginKey, time);
}

int PlayerDatas::DayLogin() {
    return engine::PlayerPrefs::GetInt(kDayLoginKey, 0);
}

void PlayerDatas::SetDayLogin(int days) {
    engine::PlayerPrefs::SetInt(kDayLoginKey, days);
}

}  // namespace VornExtension
