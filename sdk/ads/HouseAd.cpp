/*
 * Runs one full-screen ad's countdown and raises its events: Advance reaches zero, earns any
 * reward, then closes the ad if it closes itself.
 */
#include "sdk/ads/HouseAd.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace sdk {

HouseAd::HouseAd(AdFormat format, AdInfo info, double countdownSeconds, bool autoClose)
    : format_(format),
      info_(std::move(info)),
      secondsLeft_(std::max(0.0, countdownSeconds)),
      autoClose_(autoClose) {}

std::string HouseAd::CountdownText() const {
    // Rounded up, so 2.1 seconds left reads as 3.
    const auto seconds = static_cast<long long>(std::ceil(secondsLeft_));
    if (format_ == AdFormat::Rewarded)
        return CountdownComplete() ? "Reward earned" : fmt::format("Reward in {}", seconds);
    return CountdownComplete() ? "Tap X to close" : fmt::format("Closes in {}", seconds);
}

void HouseAd::Advance(double realSeconds) {
    if (!IsShowing()) return;
    secondsLeft_ = std::max(0.0, secondsLeft_ - realSeconds);
    if (secondsLeft_ > 0 || countdownEnded_) return;
    // Set once, so later calls at zero cannot pay the reward again when the ad stays open.
    countdownEnded_ = true;
    if (format_ == AdFormat::Rewarded) {
        rewardEarned_ = true;
        OnRewardEarned.Invoke();
    }
    if (autoClose_) Close();
}

void HouseAd::Close() {
    if (!IsShowing()) return;
    // Changed before the event, so a listener that calls Close again does nothing.
    state_ = State::Closed;
    OnClosed.Invoke();
}

void HouseAd::Click() {
    if (IsShowing()) OnClicked.Invoke();
}

}  // namespace sdk
