/*
 * Carries the game flow's requests to whichever handler, source or GUI screen is present, and
 * falls back to an immediate default when there is none. The ad and analytics requests go through
 * Tell first, so listeners hear them before a handler does, while real screens are heard through
 * the controller's events. Handlers, sources and listeners live in file-level statics that the
 * setters fill. Nothing is queued: a request made before its handler is set takes the fallback and
 * is not repeated later.
 */
#include "game/flow/Services.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Subscription.h"
#include "extension/PlayerDatas.h"
#include "extension/Vibrator.h"
#include "extension/gui/BaseGUI.h"
#include "extension/gui/GUIController.h"
#include "game/flow/GiftOffer.h"
#include "game/flow/RewardedVideoRequest.h"
#include "game/flow/ServiceListener.h"
#include "game/gui/GiftGUIP.h"
#include "game/gui/LoadingGUI.h"

namespace {

// Names already reported missing in this run.
engine::Static<std::set<std::string, std::less<>>>& Reported() {
    // Built on the first call, so a report works whatever order the namespace-level statics are
    // initialised in. The transparent std::less<> lets a string_view be looked up without building
    // a string.
    static engine::Static<std::set<std::string, std::less<>>> reported;
    return reported;
}

// Plain pointers, not owned: a listener must be removed before it is destroyed, or the next Tell
// calls through a dangling pointer.
engine::Static<std::vector<ServiceListener*>> listeners;

// Over a copy, so that a listener may attach or remove listeners while it hears a call; one removed
// meanwhile hears no more.
template <class Call>
void Tell(Call&& call) {
    const std::vector<ServiceListener*> hearing = *listeners;
    // A listener attached during this loop is not in the copy and hears its first call at the next
    // Tell.
    for (ServiceListener* listener : hearing)
        if (std::ranges::find(*listeners, listener) != listeners->end()) call(*listener);
}

void TellOpened(const std::string& screen) {
    Tell([&](ServiceListener& listener) { listener.OnScreenOpened(screen); });
}

void TellClosed(const std::string& screen) {
    Tell([&](ServiceListener& listener) { listener.OnScreenClosed(screen); });
}

// Two skipped calls for the same service give one warning and two info lines, because only
// ReportMissing remembers names.
void Skipped(std::string_view what, std::string_view service) {
    Services::ReportMissing(service);
    engine::Log::Info(fmt::format("{} skipped ({} not available)", what, service));
}

// The controller tells every opening and closing of a real screen, whoever asked for it (the seam, another
// screen, a close button), so the listeners hear those from there.
engine::Static<std::vector<engine::Subscription>> screenHooks;

void HearScreens() {
    // Hooks are added once; a second pair would make listeners hear each real screen open and
    // close twice.
    if (!screenHooks->empty()) return;
    using VornExtension::GUI::GUIController;
    screenHooks->push_back(GUIController::OnOpenGUI.Add(&TellOpened));
    screenHooks->push_back(GUIController::OnCloseGUI.Add(&TellClosed));
}

// Both callbacks are taken by value because the coroutine outlives the call that starts it;
// references would dangle after the first suspension.
engine::Routine CloseWhenReady(std::function<bool()> ready, std::function<void()> onClose) {
    co_await engine::WaitUntil{std::move(ready)};
    TellClosed("LoadingGUI");
    if (onClose) onClose();
}

}  // namespace

void Services::AddListener(ServiceListener& listener) {
    HearScreens();
    // A repeated attach is ignored, so a listener hears each call once.
    if (std::ranges::find(*listeners, &listener) == listeners->end()) listeners->push_back(&listener);
}

void Services::RemoveListener(ServiceListener& listener) {
    // Does nothing for a listener that is not attached. The screen hooks stay in place for later
    // listeners.
    std::erase(*listeners, &listener);
}

void Services::ReportMissing(std::string_view name) {
    if (Reported()->contains(name)) return;
    Reported()->emplace(name);
    engine::Log::Warning(fmt::format("{} not available", name));
}

namespace {
// Empty until set, and tested before each use; setting an empty function brings the fallback back.
engine::Static<Services::EventSink> eventSink;
engine::Static<Services::ShowFullHandler> showFullHandler;
engine::Static<Services::ShowRewardedHandler> showRewardedHandler;
}  // namespace

void Services::SetEventSink(EventSink sink) {
    eventSink = std::move(sink);
}

void Services::SetShowFullHandler(ShowFullHandler handler) {
    showFullHandler = std::move(handler);
}

void Services::SetShowRewardedHandler(ShowRewardedHandler handler) {
    showRewardedHandler = std::move(handler);
}

void Services::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    Tell([&](ServiceListener& listener) { listener.OnEventLogged(name, parameters); });
    if (*eventSink) {
        (*eventSink)(name, parameters);
        return;
    }
    std::string text = "Log event: " + name;
    // Parameters level=3 and coins=5 on an event "win" give "Log event: win (level=3, coins=5)";
    // with no parameters neither bracket is written.
    for (size_t i = 0; i < parameters.size(); ++i)
        text += fmt::format("{}{}={}", i == 0 ? " (" : ", ", parameters[i].name, parameters[i].value);
    if (!parameters.empty()) text += ")";
    Skipped(text, "FirebaseLogger");
}

void Services::ShowFull(const std::string& location, std::function<void()> finish) {
    Tell([&](ServiceListener& listener) { listener.OnFullAdRequested(location); });
    // The handler takes over `finish` and with it the duty to run it; without a handler it runs
    // below, before ShowFull returns.
    if (*showFullHandler) {
        (*showFullHandler)(location, std::move(finish));
        return;
    }
    Skipped("ShowFull " + location, "AdManager");
    if (finish) finish();
}

void Services::ShowRewardedVideo(const std::string& location, std::function<void(bool)> finished) {
    // The request lives only for this call, so a listener has to decide while it is being told and
    // must not keep the reference.
    RewardedVideoRequest request{location, std::nullopt};
    Tell([&](ServiceListener& listener) { listener.OnRewardedVideoRequested(request); });
    // Tests whether a decision was made, not what it was: after Decide(false) this branch still
    // runs and passes false on, and the ad handler is not asked.
    if (request.finished) {
        if (finished) finished(*request.finished);
        return;
    }
    if (*showRewardedHandler) {
        (*showRewardedHandler)(location, std::move(finished));
        return;
    }
    Skipped("ShowRewardedVideo " + location, "AdManager");
    if (finished) finished(false);
}

void Services::OpenScreen(const std::string& screen) {
    auto* screens = VornExtension::GUI::GUIController::Ins();
    // A successful open returns without telling anyone, since the controller's event has that job;
    // telling here as well would report the screen twice.
    const bool exists = screens->HasTemplate(screen);
    // A broken template is reported by the controller; the listeners still hear the call.
    if (exists && screens->Open(screen)) return;
    TellOpened(screen);
    if (!exists) Skipped("Open " + screen, screen);
}

void Services::CloseScreen(const std::string& screen) {
    auto* screens = VornExtension::GUI::GUIController::Ins();
    // FindGUI looks for an existing instance, and its Close reaches the listeners through the
    // controller's event.
    if (VornExtension::GUI::BaseGUI* made = screens->FindGUI(screen)) {
        made->Close();
        return;
    }
    // A screen never made has nothing to close.
    TellClosed(screen);
    if (!screens->HasTemplate(screen)) Skipped("Close " + screen, screen);
}

namespace {
engine::Static<Services::OpenScreensSource> openScreensSource;
}  // namespace

void Services::SetOpenScreensSource(OpenScreensSource source) {
    openScreensSource = std::move(source);
}

std::vector<std::string> Services::OpenScreens() {
    return *openScreensSource ? (*openScreensSource)() : VornExtension::GUI::GUIController::OpenGUIs();
}

void Services::OpenLoadingScreen(engine::Component& owner, std::function<bool()> ready,
                                 std::function<void()> onClose) {
    auto* screens = VornExtension::GUI::GUIController::Ins();
    if (screens->HasTemplate("LoadingGUI")) {
        // Neither callback is moved until the screen is in hand, so if GetGUI yields null the
        // fallback below still has both.
        if (auto* loading = screens->GetGUI<LoadingGUI>("LoadingGUI")) {
            loading->OnClose(std::move(onClose));
            loading->Open();
            loading->SetWait(std::move(ready));
            return;
        }
    }
    TellOpened("LoadingGUI");
    Skipped("Open LoadingGUI", "LoadingGUI");
    owner.StartRoutine(CloseWhenReady(std::move(ready), std::move(onClose)));
}

namespace {
// Its four functions are checked one by one, so a source may fill in only some of them.
engine::Static<Services::LoadingSource> loadingSource;
// The ad settings' default allowance for the start-up app-open ad.
constexpr float kDefaultAppOpenAllowance = 10.f;
}  // namespace

void Services::SetLoadingSource(LoadingSource source) {
    loadingSource = std::move(source);
}

bool Services::IsAppOpenPhaseOver() {
    // An unset query counts as over, so a caller waiting on it is not held up for good;
    // IsRemoteFetched follows the same rule.
    return !loadingSource->isAppOpenPhaseOver || loadingSource->isAppOpenPhaseOver();
}

bool Services::IsRemoteFetched() {
    return !loadingSource->isRemoteFetched || loadingSource->isRemoteFetched();
}

float Services::AppOpenAllowance() {
    return loadingSource->appOpenAllowance ? loadingSource->appOpenAllowance() : kDefaultAppOpenAllowance;
}

void Services::ShowBanner() {
    if (loadingSource->showBanner) {
        loadingSource->showBanner();
        return;
    }
    Skipped("ShowBanner", "AdManager");
}

void Services::OpenFlashScreen(std::function<void()> onClose) {
    auto* screens = VornExtension::GUI::GUIController::Ins();
    if (screens->HasTemplate("FlashGUI")) {
        if (VornExtension::GUI::BaseGUI* flash = screens->GetGUI("FlashGUI")) {
            // The flash closes itself once shown; its close callback runs as closing begins.
            flash->OnClose(std::move(onClose));
            flash->Open();
            return;
        }
    }
    TellOpened("FlashGUI");
    Skipped("Open FlashGUI", "FlashGUI");
    // Runs between the two reports, so whatever `onClose` triggers is heard while the flash still
    // counts as open.
    if (onClose) onClose();
    TellClosed("FlashGUI");
}

void Services::OpenGiftScreen(GiftOffer offer) {
    auto* screens = VornExtension::GUI::GUIController::Ins();
    if (screens->HasTemplate("GiftGUIP")) {
        if (auto* gift = screens->GetGUI<GiftGUIP>("GiftGUIP")) {
            // What the listeners hear of the offer; its callbacks stay with the screen, which grants only
            // through a watched video or a purchase.
            GiftOffer heard = offer;
            heard.OnGet = nullptr;
            heard.OnClose = nullptr;
            gift->SetUp(std::move(offer));
            gift->Open();
            Tell([&](ServiceListener& listener) { listener.OnGiftOffered(heard); });
            // A listener may have answered the screen already, and a later one must not press a closed one.
            Tell([&](ServiceListener& listener) {
                if (gift->IsOpen()) listener.OnGiftScreenOpened(*gift);
            });
            return;
        }
    }
    TellOpened("GiftGUIP");
    // Listeners share this one offer. GiftOffer::Get clears OnGet, so if two listeners take it,
    // only the first is granted anything.
    Tell([&](ServiceListener& listener) { listener.OnGiftOffered(offer); });
    Skipped("Open GiftGUIP for " + offer.id, "GiftGUIP");
    TellClosed("GiftGUIP");
    // Runs after the close is reported, whether or not a listener took the offer.
    if (offer.OnClose) offer.OnClose();
}

namespace {
engine::Static<Services::FlyVehicleDelaysSource> flyVehicleDelaysSource;
}  // namespace

void Services::SetFlyVehicleDelaysSource(FlyVehicleDelaysSource source) {
    flyVehicleDelaysSource = std::move(source);
}

FlyVehicleDelays Services::RemoteFlyVehicleDelays() {
    // The source is asked on each call and nothing is cached, so a changed remote value shows at
    // the next call.
    return *flyVehicleDelaysSource ? (*flyVehicleDelaysSource)() : FlyVehicleDelays{};
}

namespace {
engine::Static<Services::RatePromptRulesSource> ratePromptRulesSource;
}  // namespace

void Services::SetRatePromptRulesSource(RatePromptRulesSource source) {
    ratePromptRulesSource = std::move(source);
}

RatePromptRules Services::RemoteRatePromptRules() {
    return *ratePromptRulesSource ? (*ratePromptRulesSource)() : RatePromptRules{};
}

void Services::SoftVibrate() {
    // Checked before Tell, so listeners hear nothing of a pulse the player has switched off.
    if (!VornExtension::PlayerDatas::CanVibrate()) return;
    Tell([](ServiceListener& listener) { listener.OnVibrated(); });
    VornExtension::Vibrator::SoftVibrate();
}

namespace {
engine::Static<Services::CheatingSource> cheatingSource;
}  // namespace

void Services::SetCheatingSource(CheatingSource source) {
    cheatingSource = std::move(source);
}

bool Services::IsCheating() {
    return *cheatingSource && (*cheatingSource)();
}

void Services::ReportWorldLoaded(const std::string& worldID) {
    Tell([&](ServiceListener& listener) { listener.OnWorldLoaded(worldID); });
}
