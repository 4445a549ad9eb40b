#pragma once
#include <string>
#include <string_view>

// Answers the screens that stop play as a player in a hurry would: the view choice (third person), the
// stage clear (Next), the rating prompt (Not now), the revive and skip offers (No thanks), the death screen
// (Replay), a gift offer and the notices (closed), a house ad's interstitial (closed). Each screen is tapped
// once it has been open for a moment, the one opened last first, and again while it stays open.
class AutopilotScreens {
  public:
    // Real-time frames a screen is left to show itself before its button is tapped, and between taps.
    static constexpr int SettleFrames = 30;

    // Taps what is due this frame, leaving the screen named `keep` (one the route works itself) alone.
    // Answers true while a screen the pilot answers is open.
    bool Answer(long long frame, std::string_view keep);
    // The screen that ends the pilot's run is open: the game is complete.
    static bool GameComplete();

  private:
    std::string lastScreen_;
    long long seenAt_ = 0;
};
