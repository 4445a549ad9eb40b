#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/EventParameter.h"
#include "game/flow/FlyVehicleDelays.h"
#include "game/flow/RatePromptRules.h"

namespace engine {
class Component;
}
class GiftOffer;
class ServiceListener;

// The one place where the game flow calls into the screens, ads, analytics, remote values and haptics. While
// such a subsystem (or a screen's template under "GUI/") is missing from the build, its call is skipped with
// "<Name> not available" logged once per run and a debug line per call; a finish or close callback still
// runs, so the session goes on. Listeners hear every call either way, and every opening and closing of a
// real screen, whoever asked for it (another screen, a close button).
class Services {
  public:
    // Attaches `listener` until it is removed or the engine shuts down; a listener is attached once.
    static void AddListener(ServiceListener& listener);
    static void RemoveListener(ServiceListener& listener);

    // Sends an analytics event (FirebaseLogger).
    static void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {});
    // The services layer sits above the game: the executable hands in where events and interstitials go.
    using EventSink = std::function<void(const std::string&, const std::vector<EventParameter>&)>;
    using ShowFullHandler = std::function<void(const std::string&, std::function<void()>)>;
    static void SetEventSink(EventSink sink);
    static void SetShowFullHandler(ShowFullHandler handler);
    // An interstitial at `location` under the ad limits (AdManager); `finish` runs when the ad flow is over.
    static void ShowFull(const std::string& location, std::function<void()> finish);
    // A rewarded video at `location` (AdManager.ShowRewardedVideo): `finished(true)` once the reward is
    // earned, `finished(false)` when the video closed early or none was ready. Listeners hear the request
    // first and may decide the outcome themselves; then the ad manager is not asked. Without one,
    // `finished(false)` runs at once: no video, no reward.
    using ShowRewardedHandler = std::function<void(const std::string&, std::function<void(bool)>)>;
    static void SetShowRewardedHandler(ShowRewardedHandler handler);
    static void ShowRewardedVideo(const std::string& location, std::function<void(bool)> finished);

    // Opens or closes a screen by its class name through GUIController, when "GUI/<screen>" exists.
    static void OpenScreen(const std::string& screen);
    static void CloseScreen(const std::string& screen);
    // The class names of the open screens, in opening order (GUIController's, unless a source is handed
    // in); empty without screens.
    using OpenScreensSource = std::function<std::vector<std::string>()>;
    static void SetOpenScreensSource(OpenScreensSource source);
    static std::vector<std::string> OpenScreens();
    // Opens the loading screen ("LoadingGUI"), which closes once its bar is full and `ready` holds, and runs
    // `onClose` as it begins to close. Without screens, `owner` waits for `ready` itself and runs `onClose`.
    static void OpenLoadingScreen(engine::Component& owner, std::function<bool()> ready,
                                  std::function<void()> onClose);
    // What the loading screen asks of the ad and remote-configuration managers, as the services layer hands
    // it in. Without it: no app-open phase to wait for, no fetch, the ad settings' default allowance and no
    // banner.
    struct LoadingSource {
        std::function<bool()> isAppOpenPhaseOver;
        std::function<bool()> isRemoteFetched;
        // Real seconds the start-up app-open ad may take (MaxTimeLoadAOAInStart).
        std::function<float()> appOpenAllowance;
        std::function<void()> showBanner;
    };
    static void SetLoadingSource(LoadingSource source);
    static bool IsAppOpenPhaseOver();
    static bool IsRemoteFetched();
    static float AppOpenAllowance();
    static void ShowBanner();
    // Opens the flash screen ("FlashGUI"); `onClose` runs at the height of the flash (at once without
    // screens).
    static void OpenFlashScreen(std::function<void()> onClose);

    // Opens the gift screen ("GiftGUIP") set up with `offer`; the listeners hear the offer, then the open
    // screen. Without the screen's template, the listeners hear the offer (and may take it, as a watched
    // video would), then the screen closes and the offer's OnClose runs.
    static void OpenGiftScreen(GiftOffer offer);

    // The remote timing of the flying-vehicle offer, as the services layer hands it in; the defaults
    // without it.
    using FlyVehicleDelaysSource = std::function<FlyVehicleDelays()>;
    static void SetFlyVehicleDelaysSource(FlyVehicleDelaysSource source);
    static FlyVehicleDelays RemoteFlyVehicleDelays();

    // The remote rules of the rating prompt, as the services layer hands them in; the defaults without it.
    using RatePromptRulesSource = std::function<RatePromptRules()>;
    static void SetRatePromptRulesSource(RatePromptRulesSource source);
    static RatePromptRules RemoteRatePromptRules();

    // A soft haptic pulse, when the player allows vibration (Vibrator).
    static void SoftVibrate();

    // Whether the ad manager runs in its ad-free test mode (AdManager's IsCheating), as the services layer
    // hands it in; false without it.
    using CheatingSource = std::function<bool()>;
    static void SetCheatingSource(CheatingSource source);
    static bool IsCheating();

    // Tells the listeners that the world `worldID` is loaded and in play (WorldLoader).
    static void ReportWorldLoaded(const std::string& worldID);

    // Logs "<name> not available" the first time a caller finds the subsystem missing in this run.
    static void ReportMissing(std::string_view name);
};
