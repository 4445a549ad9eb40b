/*
 * Simulates an ad SDK inside the engine's frame. Game calls change the shared NetworkState or
 * queue an answer, and Tick, hooked in on first use, works through that state: the ad on screen
 * counts down, queued answers run, initialisation completes, and loads that have come due are
 * answered. A unit goes from StartLoad through AnswerLoad to Ready; ShowAd then queues Display,
 * and CloseCurrent returns the unit to Idle. Banners share the load path but appear through
 * AppearBanner. A key must be set before InitializeSdk, and loads asked for before initialisation
 * has finished are answered with an error.
 */
#include "sdk/ads/AdNetwork.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "sdk/SdkRandom.h"
#include "sdk/ads/HouseAd.h"
#include "sdk/ads/HouseAdView.h"
#include "sdk/ads/HouseBannerView.h"

namespace sdk {

engine::StaticEvent<const AdSdkConfiguration&> AdNetwork::OnSdkInitialized;

namespace {

constexpr std::uint64_t kRandomSalt = 0xAD5;

// A load takes a unit from Idle to Loading, then to Ready, or back to Idle if it fails. Display
// moves a Ready unit to Showing and CloseCurrent puts it back to Idle. `error` has meaning only
// while `fails` is true, since a successful load leaves the old one in place.
struct Unit {
    enum class Stage { Idle, Loading, Ready, Showing };
    AdFormat format = AdFormat::Interstitial;
    Stage stage = Stage::Idle;
    double answerAt = 0;  // real time the load is answered
    bool fails = false;
    AdError error;
    bool loadWhenHidden = false;  // asked to load while on screen: the next load starts once it closes
};

// The load itself is tracked by the Unit under the same id. `wanted` is what the game asked for
// and `visible` is what is on screen: between ShowBanner and the end of the load, the first is
// true and the second still false.
struct Banner {
    BannerPosition position = BannerPosition::BottomCenter;
    engine::Color background{1.f, 1.f, 1.f, 0.f};
    bool wanted = false;
    bool visible = false;
    engine::Ref<HouseBannerView> view;
};

struct NetworkState {
    AdNetworkSettings settings;
    SdkRandom random;
    int hookId = 0;
    std::string sdkKey;
    bool initializing = false;
    double initAt = 0;
    bool initialized = false;
    AdSdkConfiguration configuration;
    std::array<AdCallbacks, 4> callbacks;
    std::map<std::string, Unit> units;
    std::map<std::string, Banner> banners;
    std::shared_ptr<HouseAd> current;
    std::string currentUnit;
    engine::Ref<HouseAdView> currentView;
    // The network's own callbacks on the ad on screen.
    std::vector<engine::Subscription> currentListeners;
    // Answers to the game's calls, given in the next frame.
    std::vector<std::function<void()>> answers;
};

void Tick();
void StartLoad(AdFormat format, const std::string& adUnitId);

// Gives the state without hooking into the engine, so plain queries such as IsAdReady do not start
// the network.
NetworkState& State() {
    static engine::Static<NetworkState> state;
    return *state;
}

// The network runs once it is configured or first used.
NetworkState& Running() {
    // A `hookId` of 0 means not hooked yet. Seeding happens only here, together with the hook, so
    // a Configure, which resets the id, also restarts the sequence of random draws from the run's
    // seed.
    NetworkState& state = State();
    if (state.hookId == 0) {
        engine::Engine& engine = engine::Engine::Current();
        state.random.Seed(engine.Settings().seed, kRandomSalt);
        state.hookId = engine.AddHook(engine::FramePhase::PlatformEvents, Tick, AdNetwork::kFrameOrder);
    }
    return state;
}

// Real time, the clock against which `initAt` and `answerAt` are both set and compared; mixing in
// another clock would shift those deadlines.
double Now() {
    return engine::Time::Internal().realTime;
}

double Revenue(const AdNetworkSettings& settings, AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen:
            return settings.appOpenRevenue;
        case AdFormat::Interstitial:
            return settings.interstitialRevenue;
        case AdFormat::Rewarded:
            return settings.rewardedRevenue;
        case AdFormat::Banner:
            return settings.bannerRevenue;
    }
    return 0;
}

double Countdown(const AdNetworkSettings& settings, AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen:
            return settings.appOpenSeconds;
        case AdFormat::Rewarded:
            return settings.rewardedSeconds;
        default:
            return settings.interstitialSeconds;
    }
}

// The revenue is the configured amount for the format, filled in for every event and not just for
// paid ones. `networkName` keeps its default.
AdInfo InfoOf(const std::string& adUnitId, AdFormat format, const std::string& placement) {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = AdFormatLabel(format);
    info.placement = placement;
    info.revenue = Revenue(State().settings, format);
    return info;
}

// The enum value is the index: AppOpen is 0 and Banner is 3, which fits the array of four. A new
// format needs a larger array, here and in Configure.
AdCallbacks& CallbacksOf(AdFormat format) {
    return State().callbacks[static_cast<size_t>(format)];
}

// Queues a reply for Tick. Going through Running makes sure the hook that drains the queue exists.
void Answer(std::function<void()> answer) {
    Running().answers.push_back(std::move(answer));
}

void OpenClickUrl() {
    const std::string& url = State().settings.clickUrl;
    if (!url.empty()) engine::Application::OpenURL(url);
}

// Called both when a banner's load succeeds and when a ShowBanner request is answered; whichever
// comes last finds the banner wanted and Ready and shows it. The `visible` check stops a second
// ShowBanner from reporting another paid impression.
void AppearBanner(const std::string& adUnitId) {
    NetworkState& state = State();
    const auto banner = state.banners.find(adUnitId);
    const auto unit = state.units.find(adUnitId);
    if (banner == state.banners.end() || unit == state.units.end()) return;
    Banner& b = banner->second;
    if (!b.wanted || b.visible || unit->second.stage != Unit::Stage::Ready) return;
    // The view is made on first appearance and then reused, so a colour set earlier is read from
    // the Banner entry here.
    if (!b.view)
        b.view = HouseBannerView::Create(b.position, b.background,
                                         [adUnitId] { AdNetwork::ClickBanner(adUnitId); });
    b.view->gameObject().SetActive(true);
    b.visible = true;
    CallbacksOf(AdFormat::Banner).onAdRevenuePaid.Invoke(adUnitId, InfoOf(adUnitId, AdFormat::Banner, ""));
}

void AnswerLoad(const std::string& adUnitId) {
    NetworkState& state = State();
    Unit& unit = state.units[adUnitId];
    const AdFormat format = unit.format;
    if (unit.fails) {
        unit.stage = Unit::Stage::Idle;
        // Copied because a listener may call LoadAd at once: the unit is already Idle, so the new
        // load could overwrite `unit.error` while it is still being reported.
        const AdError error = unit.error;
        CallbacksOf(format).onAdLoadFailed.Invoke(adUnitId, error);
        return;
    }
    unit.stage = Unit::Stage::Ready;
    CallbacksOf(format).onAdLoaded.Invoke(adUnitId, InfoOf(adUnitId, format, ""));
    // Comes after onAdLoaded, so listeners hear of the load before the paid impression.
    if (format == AdFormat::Banner) AppearBanner(adUnitId);
}

// Runs from the ad's OnClosed event. The shared state is emptied before onAdHidden is raised, so a
// listener already sees CurrentAd() as null.
void CloseCurrent() {
    NetworkState& state = State();
    const std::shared_ptr<HouseAd> ad = state.current;  // keeps the ad alive through its own OnClosed
    const std::string adUnitId = state.currentUnit;
    state.current.reset();
    state.currentUnit.clear();
    state.currentListeners.clear();
    if (HouseAdView* view = state.currentView.Get()) engine::GameObject::Destroy(&view->gameObject());
    state.currentView = nullptr;
    bool reload = false;
    if (const auto unit = state.units.find(adUnitId); unit != state.units.end()) {
        unit->second.stage = Unit::Stage::Idle;
        reload = std::exchange(unit->second.loadWhenHidden, false);
    }
    // The remembered load starts before onAdHidden. A listener that also calls LoadAd then finds
    // the unit Loading and changes nothing, so only one load is made and only one set of random
    // draws is used.
    if (reload) StartLoad(ad->Format(), adUnitId);
    CallbacksOf(ad->Format()).onAdHidden.Invoke(adUnitId, ad->Info());
}

void Display(AdFormat format, const std::string& adUnitId, const std::string& placement, bool displayFails) {
    NetworkState& state = State();
    const auto unit = state.units.find(adUnitId);
    // The format the unit was loaded with wins over the one passed to ShowAd, so the callbacks go
    // to the listeners of the loaded format.
    if (unit != state.units.end()) format = unit->second.format;
    const AdInfo info = InfoOf(adUnitId, format, placement);
    AdCallbacks& callbacks = CallbacksOf(format);
    // This test comes before the one for an ad on screen. Showing a unit that is itself on screen
    // therefore reports FullscreenAdNotReady, because its stage is Showing.
    if (unit == state.units.end() || unit->second.stage != Unit::Stage::Ready) {
        callbacks.onAdDisplayFailed.Invoke(
            adUnitId, AdError{AdErrorCode::FullscreenAdNotReady, "no ad is loaded for this ad unit", {}},
            info);
        return;
    }
    // The unit stays Ready on this path, so its ad can still be shown later; the failure below
    // uses the ad up and needs a new load.
    if (state.current) {
        callbacks.onAdDisplayFailed.Invoke(
            adUnitId,
            AdError{AdErrorCode::FullscreenAdAlreadyShowing, "another full-screen ad is on screen", {}},
            info);
        return;
    }
    if (displayFails) {
        unit->second.stage = Unit::Stage::Idle;
        callbacks.onAdDisplayFailed.Invoke(
            adUnitId, AdError{AdErrorCode::Unspecified, "the ad could not be displayed", {}}, info);
        return;
    }
    unit->second.stage = Unit::Stage::Showing;
    auto ad =
        std::make_shared<HouseAd>(format, info, Countdown(state.settings, format), state.settings.autoClose);
    // The listeners capture a plain pointer: a shared one would let the ad's own events keep the
    // ad alive. CloseCurrent drops these subscriptions when the ad closes.
    HouseAd* raw = ad.get();
    state.currentListeners.push_back(raw->OnRewardEarned.Add([raw, adUnitId] {
        CallbacksOf(raw->Format()).onAdReceivedReward.Invoke(adUnitId, AdReward{}, raw->Info());
    }));
    state.currentListeners.push_back(raw->OnClicked.Add([raw, adUnitId] {
        CallbacksOf(raw->Format()).onAdClicked.Invoke(adUnitId, raw->Info());
        OpenClickUrl();
    }));
    state.currentListeners.push_back(raw->OnClosed.Add([] { CloseCurrent(); }));
    state.current = ad;
    state.currentUnit = adUnitId;
    state.currentView = HouseAdView::Create(std::move(ad));
    callbacks.onAdDisplayed.Invoke(adUnitId, info);
    callbacks.onAdRevenuePaid.Invoke(adUnitId, info);
}

void Tick() {
    NetworkState& state = State();
    const double now = Now();
    // The ad on screen counts down first, so one shown by this frame's answers starts counting next frame.
    if (state.current) state.current->Advance(engine::Time::Internal().unscaledDeltaTime);
    // Taken out of the state before running, because an answer may queue more. Those land in the
    // emptied vector and wait for the next frame, and the one walked here does not grow.
    auto answers = std::move(state.answers);
    state.answers.clear();
    for (auto& answer : answers)
        answer();
    if (state.initializing && now >= state.initAt) {
        // Both flags and the configuration are set before the event, so a listener can call LoadAd
        // straight away without getting NotInitialized.
        state.initializing = false;
        state.initialized = true;
        state.configuration = AdSdkConfiguration{true, state.settings.countryCode};
        AdNetwork::OnSdkInitialized.Invoke(state.configuration);
    }
    // The ids are copied out first, so a callback that loads another unit can add to the map
    // without that unit joining this pass.
    std::vector<std::string> due;
    for (const auto& [id, unit] : state.units)
        if (unit.stage == Unit::Stage::Loading && now >= unit.answerAt) due.push_back(id);
    for (const std::string& id : due)
        AnswerLoad(id);
}

// Both early failures are queued, not raised here, so the callback does not run inside the
// caller's LoadAd. They create no unit and use no random draws.
void StartLoad(AdFormat format, const std::string& adUnitId) {
    NetworkState& state = Running();
    if (!state.initialized) {
        Answer([format, adUnitId] {
            CallbacksOf(format).onAdLoadFailed.Invoke(
                adUnitId, AdError{AdErrorCode::NotInitialized, "the ad SDK is not initialised yet", {}});
        });
        return;
    }
    if (adUnitId.empty()) {
        Answer([format] {
            CallbacksOf(format).onAdLoadFailed.Invoke(
                "", AdError{AdErrorCode::InvalidAdUnit, "no ad-unit identifier was given", {}});
        });
        return;
    }
    Unit& unit = state.units[adUnitId];
    // Only a Showing unit remembers the request. For a Loading or Ready unit it is dropped by the
    // next line, and its format stays as it was.
    if (unit.stage == Unit::Stage::Showing) unit.loadWhenHidden = true;
    if (unit.stage != Unit::Stage::Idle) return;
    unit.format = format;
    unit.stage = Unit::Stage::Loading;
    // Three draws per load whatever the outcome, so one load's luck never shifts the next one's.
    const double latency =
        state.settings.loadSeconds + state.settings.loadJitterSeconds * state.random.Value();
    const bool networkFails = state.random.Value() < state.settings.failureRate;
    const bool filled = state.random.Value() < state.settings.fillRate;
    // With the default times and a draw of 0.4, the answer is due 1.0 + 0.5 * 0.4 = 1.2 seconds
    // from now.
    unit.answerAt = Now() + latency;
    // A network failure takes precedence: when both draws go against the load, the error is
    // NetworkError and not NoFill.
    unit.fails = networkFails || !filled;
    if (networkFails)
        unit.error = AdError{AdErrorCode::NetworkError, "the house network could not be reached",
                             "house: network error"};
    else if (!filled)
        unit.error = AdError{AdErrorCode::NoFill, "no ad to show", "house: no fill"};
}

bool IsValidKey(const std::string& key) {
    if (key.empty()) return false;
    // Reading the characters as unsigned matters, because std::isalnum is undefined for negative
    // values other than EOF. A key such as "ab-1" is refused for its dash.
    for (unsigned char c : key)
        if (!std::isalnum(c)) return false;
    return true;
}

}  // namespace

// Needs a running engine, since it ends by hooking in again. The old hook and the views must go
// first, because their id and references are lost once the state is replaced. The SDK key is lost
// too, so SetSdkKey and InitializeSdk have to be called again.
void AdNetwork::Configure(const AdNetworkSettings& settings) {
    NetworkState& state = State();
    if (state.hookId != 0 && engine::Engine::Exists()) engine::Engine::Current().RemoveHook(state.hookId);
    if (HouseAdView* view = state.currentView.Get()) engine::GameObject::Destroy(&view->gameObject());
    for (auto& [id, banner] : state.banners)
        if (HouseBannerView* view = banner.view.Get()) engine::GameObject::Destroy(&view->gameObject());
    // The game's callbacks stay: only the network's own state starts afresh.
    std::array<AdCallbacks, 4> callbacks = std::move(state.callbacks);
    state = NetworkState{};
    state.callbacks = std::move(callbacks);
    state.settings = settings;
    Running();
}

const AdNetworkSettings& AdNetwork::Settings() {
    return State().settings;
}

void AdNetwork::SetSdkKey(const std::string& sdkKey) {
    Running().sdkKey = sdkKey;
}

void AdNetwork::InitializeSdk() {
    NetworkState& state = Running();
    // A repeated call while initialisation is pending does not push `initAt` back.
    if (state.initialized || state.initializing) return;
    if (state.sdkKey.empty()) {
        engine::Log::Error(
            "Ad network: no SDK key is set, so ads do not start; set \"ads.sdkKey\" in the --config file");
        return;
    }
    if (!IsValidKey(state.sdkKey)) {
        engine::Log::Error(
            "Ad network: the SDK key is not valid (letters and digits only), so ads do not start; check "
            "\"ads.sdkKey\"");
        return;
    }
    state.initializing = true;
    state.initAt = Now() + state.settings.initSeconds;
}

bool AdNetwork::IsInitialized() {
    return State().initialized;
}

const AdSdkConfiguration& AdNetwork::Configuration() {
    return State().configuration;
}

AdCallbacks& AdNetwork::Callbacks(AdFormat format) {
    return CallbacksOf(format);
}

void AdNetwork::LoadAd(AdFormat format, const std::string& adUnitId) {
    StartLoad(format, adUnitId);
}

bool AdNetwork::IsAdReady(const std::string& adUnitId) {
    const NetworkState& state = State();
    const auto unit = state.units.find(adUnitId);
    return unit != state.units.end() && unit->second.stage == Unit::Stage::Ready;
}

void AdNetwork::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    NetworkState& state = Running();
    // Drawn once per call, even if the ad turns out not to be loaded, so the sequence of draws
    // follows the game's calls and not the ad's state. At a rate of 0.25, a draw of 0.1 fails and
    // 0.3 does not.
    const bool displayFails = state.random.Value() < state.settings.displayFailureRate;
    Answer(
        [format, adUnitId, placement, displayFails] { Display(format, adUnitId, placement, displayFails); });
}

HouseAd* AdNetwork::CurrentAd() {
    return State().current.get();
}

void AdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    NetworkState& state = Running();
    // A second call for the same id changes nothing, not even the position.
    if (state.banners.count(adUnitId)) return;
    state.banners[adUnitId].position = position;
    StartLoad(AdFormat::Banner, adUnitId);
}

void AdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    NetworkState& state = Running();
    const auto banner = state.banners.find(adUnitId);
    if (banner == state.banners.end()) {
        engine::Log::Error(fmt::format("Ad network: no banner '{}' to colour; create it first", adUnitId));
        return;
    }
    // Stored for a view that is still to be created, then applied at once if there is one.
    banner->second.background = color;
    if (HouseBannerView* view = banner->second.view.Get()) view->SetBackground(color);
}

void AdNetwork::ShowBanner(const std::string& adUnitId) {
    NetworkState& state = Running();
    const auto banner = state.banners.find(adUnitId);
    if (banner == state.banners.end()) {
        engine::Log::Error(fmt::format("Ad network: no banner '{}' to show; create it first", adUnitId));
        return;
    }
    banner->second.wanted = true;
    Answer([adUnitId] { AppearBanner(adUnitId); });
}

// Takes effect at once, unlike ShowBanner. A show still waiting in the queue then finds `wanted`
// false and does nothing. Clearing `visible` makes the next appearance a new paid impression,
// while the view is kept, inactive, for reuse.
void AdNetwork::HideBanner(const std::string& adUnitId) {
    NetworkState& state = Running();
    const auto banner = state.banners.find(adUnitId);
    if (banner == state.banners.end()) return;
    Banner& b = banner->second;
    b.wanted = false;
    b.visible = false;
    if (HouseBannerView* view = b.view.Get()) view->gameObject().SetActive(false);
}

bool AdNetwork::IsBannerShown(const std::string& adUnitId) {
    const NetworkState& state = State();
    const auto banner = state.banners.find(adUnitId);
    return banner != state.banners.end() && banner->second.visible;
}

// Taps on the banner's view come here as well; a banner that is not visible ignores the click.
void AdNetwork::ClickBanner(const std::string& adUnitId) {
    if (!IsBannerShown(adUnitId)) return;
    CallbacksOf(AdFormat::Banner).onAdClicked.Invoke(adUnitId, InfoOf(adUnitId, AdFormat::Banner, ""));
    OpenClickUrl();
}

}  // namespace sdk
