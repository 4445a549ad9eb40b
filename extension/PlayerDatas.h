#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

namespace VornExtension {

// The player-level values the library keeps in the preferences store, each written through at once:
// "can_vibrate" (true), "is_rated_app" (false), "rate_count" (0), "last_time_login" (1 January of year 1)
// and "day_login" (0); the defaults in brackets are what a fresh install reads.
class PlayerDatas {
  public:
    static bool CanVibrate();
    // Raises OnChangeVibrateSettingCallback with the value read back.
    static void SetCanVibrate(bool canVibrate);
    static bool IsRatedApp();
    static void SetIsRatedApp(bool isRated);
    // Rating-prompt opportunities so far.
    static int RateCount();
    static void SetRateCount(int count);
    // Local time of the latest launch.
    static engine::DateTime LastTimeLogin();
    static void SetLastTimeLogin(const engine::DateTime& time);
    // Calendar days on which the game was launched.
    static int DayLogin();
    static void SetDayLogin(int days);

    static engine::StaticEvent<bool> OnChangeVibrateSettingCallback;
};

}  // namespace VornExtension
