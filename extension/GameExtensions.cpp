/*
 * Sets up a run of the game once and decides when to ask for a rating. The start path sets frame
 * rate and sleep, then compares today with the stored login to count days. The rating path counts
 * opportunities in PlayerDatas and opens the prompt through the GUI controller. Progress that must
 * outlast the run lives in PlayerDatas, while the flags here describe the current run only.
 */
#include "extension/GameExtensions.h"

#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsBatch.h"
#include "extension/DateTimeExtension.h"
#include "extension/PlayerDatas.h"
#include "extension/VornLogger.h"
#include "extension/gui/GUIController.h"
#include "extension/gui/RateGUI.h"

namespace VornExtension {

namespace {
constexpr std::string_view kStoreAppPath = "/store/apps/details?id=";
// The two opportunities on which the rating prompt opens.
constexpr int kFirstRateOpportunity = 1;
constexpr int kSecondRateOpportunity = 5;

engine::Static<bool> gameStarted{false};
engine::Static<bool> firstSessionInDay{false};
engine::Static<bool> rateGuiMissingLogged{false};
}  // namespace

void GameExtensions::OnGameStart() {
    if (*gameStarted) return;
    // Set before the work below, so a call made from within the start-up also returns at once.
    gameStarted = true;
    VornLogger::Log("VornExtension init game", VornLogger::Green);
    SetMobileFPS();
    engine::Time::SetNeverSleep(true);
    CheckFirstSession();
}

void GameExtensions::SetMobileFPS() {
    engine::Time::SetTargetFrameRate(engine::Time::ScreenRefreshRate());
}

void GameExtensions::CheckFirstSession() {
    // Read once, so the date compared and the date stored are the same even when midnight passes
    // in between.
    const engine::DateTime now = engine::DateTime::Now();
    // Must come before SetLastTimeLogin, or today would be compared with itself and no day would
    // count as new.
    firstSessionInDay = DateTimeExtension::IsDayAfter(now, PlayerDatas::LastTimeLogin());
    // Saved together, or a kill between them would count the same day again at the next launch.
    engine::PrefsBatch login;
    if (*firstSessionInDay) PlayerDatas::SetDayLogin(PlayerDatas::DayLogin() + 1);
    PlayerDatas::SetLastTimeLogin(now);
}

bool GameExtensions::IsFirstSessionInDay() {
    return *firstSessionInDay;
}

bool GameExtensions::RateApp() {
    // Counted before the test, so from a stored 0 the first call sees 1 and may prompt, calls two
    // to four see 2 to 4 and do not, and the fifth sees 5.
    PlayerDatas::SetRateCount(PlayerDatas::RateCount() + 1);
    if (!CanRate() || PlayerDatas::IsRatedApp()) return false;
    OpenRateGUI();
    // Also true when OpenRateGUI finds no template and shows nothing.
    return true;
}

bool GameExtensions::CanRate() {
    const int count = PlayerDatas::RateCount();
    // Exact matches, so a count of 6 or more does not prompt.
    return count == kFirstRateOpportunity || count == kSecondRateOpportunity;
}

void GameExtensions::OpenGoogleStore() {
    PlayerDatas::SetIsRatedApp(true);
    engine::Application::OpenURL(std::string(GoogleStoreHost) + std::string(kStoreAppPath) +
                                 engine::Application::Identifier());
}

std::string GameExtensions::ProductNameSimplified() {
    std::string name = engine::Application::ProductName();
    for (char& c : name)
        c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

float GameExtensions::GetTotalSquareMagnitude(const std::vector<engine::Vector2>& points) {
    float total = 0.f;
    // Starts at the second point, so an empty list or a single point skips the loop without
    // computing size() - 1, which would wrap at 0.
    for (size_t i = 1; i < points.size(); ++i) {
        const engine::Vector2 segment = points[i] - points[i - 1];
        // Squares are summed per segment: (0,0), (3,4), (3,6) gives 25 + 4 = 29, not the squared
        // path length 49.
        total += glm::dot(segment, segment);
    }
    return total;
}

void GameExtensions::OpenRateGUI() {
    auto* screens = GUI::GUIController::Ins();
    if (screens->HasTemplate("RateGUI")) {
        screens->Open<GUI::RateGUI>();
        return;
    }
    // Without its template the game goes on unrated.
    if (*rateGuiMissingLogged) return;
    // Warns once per run, however many opportunities come up.
    rateGuiMissingLogged = true;
    engine::Log::Warning("RateGUI not available");
}

}  // namespace VornExtension
