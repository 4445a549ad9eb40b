#pragma once
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/AdFormat.h"
#include "sdk/ads/AdInfo.h"

namespace sdk {

// A full-screen house ad while it is on screen: a countdown on real time, a close button and a click
// area. A rewarded ad earns its reward when the countdown ends; closed earlier, it closes without one.
// With `autoClose` the ad closes itself once its countdown has ended. Headless code and tests drive it
// directly; HouseAdView draws it.
class HouseAd {
  public:
    enum class State { Showing, Closed };

    HouseAd(AdFormat format, AdInfo info, double countdownSeconds, bool autoClose);
    HouseAd(const HouseAd&) = delete;

    AdFormat Format() const { return format_; }
    const AdInfo& Info() const { return info_; }
    State GetState() const { return state_; }
    bool IsShowing() const { return state_ == State::Showing; }
    // Real seconds until the countdown ends; 0 once it has.
    double SecondsLeft() const { return secondsLeft_; }
    bool CountdownComplete() const { return countdownEnded_; }
    bool RewardEarned() const { return rewardEarned_; }
    // The line under the ad: "Reward in 12", "Reward earned", "Closes in 3", "Tap X to close".
    std::string CountdownText() const;

    // Runs the countdown on by `realSeconds` of unscaled time.
    void Advance(double realSeconds);
    // The player closes the ad (the close button).
    void Close();
    // The player taps the ad itself.
    void Click();

    engine::Event<> OnRewardEarned;
    engine::Event<> OnClicked;
    engine::Event<> OnClosed;  // once; RewardEarned() tells whether the reward came first

  private:
    AdFormat format_;
    AdInfo info_;
    double secondsLeft_;
    bool autoClose_;
    bool countdownEnded_ = false;
    bool rewardEarned_ = false;
    State state_ = State::Showing;
};

}  // namespace sdk
