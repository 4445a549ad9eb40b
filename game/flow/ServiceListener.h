#pragma once
#include <string>
#include <vector>

#include "game/flow/EventParameter.h"

class GiftGUIP;
class GiftOffer;
class RewardedVideoRequest;

// Hears what the game flow asks of its services through Services, whether the service is in the build or
// its call is skipped: the sink through which tests and tools follow a session without reading the log.
// Attach one with Services::AddListener; every method does nothing unless overridden.
class ServiceListener {
  public:
    virtual ~ServiceListener() = default;

    // A screen, by its class name, opened or closed.
    virtual void OnScreenOpened(const std::string&) {}
    virtual void OnScreenClosed(const std::string&) {}
    // An analytics event by name, with its parameters as sent.
    virtual void OnEventLogged(const std::string&, const std::vector<EventParameter>&) {}
    // An interstitial asked for at a location, before the ad limits decide whether one shows.
    virtual void OnFullAdRequested(const std::string&) {}
    // A rewarded video asked for; a listener may decide how it ends (RewardedVideoRequest::Decide) as the
    // player watching or closing it would.
    virtual void OnRewardedVideoRequested(RewardedVideoRequest&) {}
    // A world, by its ID, loaded and in play.
    virtual void OnWorldLoaded(const std::string&) {}
    // The gift screen opened with this offer. Without the screen in the build a listener may take it
    // (GiftOffer::Get) as a watched rewarded video would; with it, the offer heard carries no callbacks and
    // the screen is answered through OnGiftScreenOpened.
    virtual void OnGiftOffered(GiftOffer&) {}
    // The real gift screen is open with the offer just heard; a listener may press its buttons as the player
    // would.
    virtual void OnGiftScreenOpened(GiftGUIP&) {}
    // A soft haptic pulse the player allows.
    virtual void OnVibrated() {}
};
