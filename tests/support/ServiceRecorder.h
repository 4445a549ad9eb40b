#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/GiftOffer.h"
#include "game/flow/RewardedVideoRequest.h"
#include "game/flow/ServiceListener.h"
#include "game/flow/Services.h"
#include "game/gui/GiftGUIP.h"

// Follows a session through the game's service seam while it lives: the screens opened and closed, the
// analytics events, the interstitials asked for, the gifts offered and the worlds loaded, each in the order
// they came. Gifts are declined (their screen closed, as its close button does) unless the recorder is told
// otherwise.
class ServiceRecorder : public ServiceListener {
  public:
    ServiceRecorder() { Services::AddListener(*this); }
    ~ServiceRecorder() override { Services::RemoveListener(*this); }
    ServiceRecorder(const ServiceRecorder&) = delete;
    ServiceRecorder& operator=(const ServiceRecorder&) = delete;

    // "Open LoadingGUI", "Close PlayGUIP", ...
    const std::vector<std::string>& Screens() const { return heard_.screens; }
    // How often the list of screens holds `entry` ("Open ReviveGUI").
    long Count(const std::string& entry) const { return std::ranges::count(heard_.screens, entry); }
    bool Opened(const std::string& screen) const { return Count("Open " + screen) > 0; }
    // Every event, as "name (param=value, ...)", or "name" without parameters.
    const std::vector<std::string>& Events() const { return heard_.events; }
    // The events named `name`, in the same form.
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> found;
        for (const std::string& event : heard_.events)
            if (event == name || event.starts_with(name + " (")) found.push_back(event);
        return found;
    }
    // Locations of the interstitials asked for.
    const std::vector<std::string>& FullAds() const { return heard_.fullAds; }
    // Locations of the rewarded videos asked for.
    const std::vector<std::string>& RewardedVideos() const { return heard_.rewardedVideos; }
    // From now on every rewarded video asked for ends as `finished` says (true: watched to the end; false:
    // closed early); empty leaves it to the ad manager, as at the start.
    void WatchVideos(std::optional<bool> finished) { watchVideos_ = finished; }
    // IDs of the worlds loaded.
    const std::vector<std::string>& Worlds() const { return heard_.worlds; }
    // IDs of the gifts offered.
    const std::vector<std::string>& Gifts() const { return heard_.gifts; }
    int Vibrations() const { return heard_.vibrations; }

    // From now on every gift offered is answered as `watch` says: true takes it with its rewarded video
    // watched to the end, false declines it with the close button; empty leaves a real gift screen open
    // for the test to press.
    void AnswerGifts(std::optional<bool> watch) { answerGifts_ = watch; }

    // Forgets what was heard so far; it keeps listening.
    void Clear() { heard_ = {}; }

    void OnScreenOpened(const std::string& screen) override { heard_.screens.push_back("Open " + screen); }
    void OnScreenClosed(const std::string& screen) override { heard_.screens.push_back("Close " + screen); }
    void OnEventLogged(const std::string& name, const std::vector<EventParameter>& parameters) override {
        std::string text = name;
        for (size_t i = 0; i < parameters.size(); ++i)
            text += (i == 0 ? " (" : ", ") + parameters[i].name + "=" + parameters[i].value;
        if (!parameters.empty()) text += ")";
        heard_.events.push_back(std::move(text));
    }
    void OnFullAdRequested(const std::string& location) override { heard_.fullAds.push_back(location); }
    void OnRewardedVideoRequested(RewardedVideoRequest& request) override {
        heard_.rewardedVideos.push_back(request.location);
        if (watchingGift_) request.Decide(true);
        if (watchVideos_) request.Decide(*watchVideos_);
    }
    void OnWorldLoaded(const std::string& worldID) override { heard_.worlds.push_back(worldID); }
    void OnGiftOffered(GiftOffer& offer) override {
        heard_.gifts.push_back(offer.id);
        if (answerGifts_.value_or(false)) offer.Get();
    }
    void OnGiftScreenOpened(GiftGUIP& screen) override {
        if (!answerGifts_) return;
        if (!*answerGifts_) {
            screen.OnClickClose();
            return;
        }
        watchingGift_ = true;
        screen.OnClickGet();
        watchingGift_ = false;
    }
    void OnVibrated() override { ++heard_.vibrations; }

  private:
    struct Heard {
        std::vector<std::string> screens;
        std::vector<std::string> events;
        std::vector<std::string> fullAds;
        std::vector<std::string> rewardedVideos;
        std::vector<std::string> worlds;
        std::vector<std::string> gifts;
        int vibrations = 0;
    };
    Heard heard_;
    std::optional<bool> answerGifts_ = false;
    // The video asked for now is the one of a gift this recorder takes.
    bool watchingGift_ = false;
    std::optional<bool> watchVideos_;
};
