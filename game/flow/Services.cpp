#include "game/flow/Services.h"

#include <fmt/format.h>

#include <set>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticReset.h"
#include "extension/PlayerDatas.h"

namespace {

// Names already reported missing in this run.
engine::Static<std::set<std::string, std::less<>>>& Reported() {
    static engine::Static<std::set<std::string, std::less<>>> reported;
    return reported;
}

void Skipped(std::string_view what, std::string_view service) {
    Services::ReportMissing(service);
    engine::Log::Info(fmt::format("{} skipped ({} not available)", what, service));
}

engine::Routine CloseWhenReady(std::function<bool()> ready, std::function<void()> onClose) {
    co_await engine::WaitUntil{std::move(ready)};
    if (onClose) onClose();
}

}  // namespace

void Services::ReportMissing(std::string_view name) {
    if (Reported()->contains(name)) return;
    Reported()->emplace(name);
    engine::Log::Warning(fmt::format("{} not available", name));
}

namespace {
engine::Static<Services::EventSink> eventSink;
engine::Static<Services::ShowFullHandler> showFullHandler;
}  // namespace

void Services::SetEventSink(EventSink sink) {
    eventSink = std::move(sink);
}

void Services::SetShowFullHandler(ShowFullHandler handler) {
    showFullHandler = std::move(handler);
}

void Services::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    if (*eventSink) {
        (*eventSink)(name, parameters);
        return;
    }
    std::string text = "Log event: " + name;
    for (size_t i = 0; i < parameters.size(); ++i)
        text += fmt::format("{}{}={}", i == 0 ? " (" : ", ", parameters[i].name, parameters[i].value);
    if (!parameters.empty()) text += ")";
    Skipped(text, "FirebaseLogger");
}

void Services::ShowFull(const std::string& location, std::function<void()> finish) {
    if (*showFullHandler) {
        (*showFullHandler)(location, std::move(finish));
        return;
    }
    Skipped("ShowFull " + location, "AdManager");
    if (finish) finish();
}

void Services::OpenScreen(const std::string& screen) {
    Skipped("Open " + screen, "GUIController");
}

void Services::CloseScreen(const std::string& screen) {
    Skipped("Close " + screen, "GUIController");
}

namespace {
engine::Static<Services::OpenScreensSource> openScreensSource;
}  // namespace

void Services::SetOpenScreensSource(OpenScreensSource source) {
    openScreensSource = std::move(source);
}

std::vector<std::string> Services::OpenScreens() {
    return *openScreensSource ? (*openScreensSource)() : std::vector<std::string>{};
}

void Services::OpenLoadingScreen(engine::Component& owner, std::function<bool()> ready,
                                 std::function<void()> onClose) {
    Skipped("Open LoadingGUI", "GUIController");
    owner.StartRoutine(CloseWhenReady(std::move(ready), std::move(onClose)));
}

void Services::OpenFlashScreen(std::function<void()> onClose) {
    Skipped("Open FlashGUI", "GUIController");
    if (onClose) onClose();
}

void Services::UseShieldBooster() {
    Skipped("Use shield booster", "BoosterManagerP");
}

void Services::SoftVibrate() {
    if (!VornExtension::PlayerDatas::CanVibrate()) return;
    Skipped("Soft vibration", "Vibrator");
}
