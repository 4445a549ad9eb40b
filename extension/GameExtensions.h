#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace VornExtension {

// The game-wide start-of-game set-up and the rating prompt.
class GameExtensions {
  public:
    // The store whose app page OpenGoogleStore opens.
    static constexpr std::string_view GoogleStoreHost = "https://play.google.com";

    // Run by the executable once its first scene has loaded; later calls in the same run do nothing.
    // Logs the start in green, matches the frame rate to the screen, keeps the screen awake and counts the
    // first session of the day.
    static void OnGameStart();
    static void SetMobileFPS();
    // Sets IsFirstSessionInDay when today's calendar date is later than the last launch's, counts the day
    // in PlayerDatas::DayLogin, and stores now as the last launch.
    static void CheckFirstSession();
    // This launch is the first of its calendar day; read by the analytics logger.
    static bool IsFirstSessionInDay();

    // One more rating opportunity: opens the rating prompt on the first and fifth opportunity unless the
    // player has already been sent to the store. Returns whether the prompt was due to open.
    static bool RateApp();
    static bool CanRate();
    // Marks the app as rated for good and opens its store page.
    static void OpenGoogleStore();

    // The product name in lower case with spaces as "_".
    static std::string ProductNameSimplified();
    // Sum of the squared lengths of the segments between consecutive points; 0 below two points.
    static float GetTotalSquareMagnitude(const std::vector<engine::Vector2>& points);

  private:
    static void OpenRateGUI();
};

}  // namespace VornExtension
