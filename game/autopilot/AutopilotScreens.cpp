#include "game/autopilot/AutopilotScreens.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "extension/gui/BaseGUI.h"
#include "extension/gui/GUIController.h"

namespace {

// Screen class name, and the button a player in a hurry taps there.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kAnswers{{
    {"SelectViewGUI", "SelectViewGUI/Panel/tpsButton"},
    {"CheckPointGUI", "CheckPointGUI/Panel/NextButton"},
    {"RateGUI", "RateGUI/Panel/closeButton"},
    {"ReviveGUI", "ReviveGUI/Panel/NoThanksButton"},
    {"SkipGUI", "SkipGUI/Panel/NoThanksButton"},
    {"RipGUI", "RipGUI/Panel/ReplayButton"},
    {"GiftGUIP", "GiftGUIP/Panel/closeButton"},
    {"LoseGUI", "LoseGUI/Panel/OkButton"},
    {"MapGUI", "MapGUI/Panel/CloseButton"},
}};
// The house ad's own view (not a screen of the controller): an interstitial after Next or Replay.
constexpr std::string_view kHouseAd = "HouseAd";
constexpr std::string_view kHouseAdClose = "HouseAd/closeButton";

std::string_view AnswerOf(std::string_view screen) {
    for (const auto& [name, button] : kAnswers)
        if (name == screen) return button;
    return {};
}

int DrawOrder(const std::string& screen) {
    VornExtension::GUI::BaseGUI* gui = VornExtension::GUI::GUIController::Ins()->FindGUI(screen);
    const engine::Canvas* canvas = gui ? gui->MainCanvas() : nullptr;
    return canvas ? canvas->sortingOrder : 0;
}

}  // namespace

bool AutopilotScreens::GameComplete() {
    const std::vector<std::string> open = VornExtension::GUI::GUIController::OpenGUIs();
    return std::ranges::find(open, "CompleteGameGUI") != open.end();
}

bool AutopilotScreens::Answer(long long frame, std::string_view keep) {
    // The topmost thing to answer: a house ad covers every screen; else the screen opened last.
    std::string screen, button;
    if (engine::UiQuery::Find(kHouseAdClose)) {
        screen = kHouseAd;
        button = kHouseAdClose;
    } else {
        // The screen drawn on top takes the taps: the highest canvas order, the one opened last among equals
        // (the first launch's view choice lies over a stage clear opened after it).
        const std::vector<std::string> open = VornExtension::GUI::GUIController::OpenGUIs();
        int top = 0;
        for (const std::string& name : open) {
            if (name == keep) continue;
            const std::string_view answer = AnswerOf(name);
            if (answer.empty()) continue;
            const int order = DrawOrder(name);
            if (!screen.empty() && order < top) continue;
            screen = name;
            button = answer;
            top = order;
        }
    }
    if (screen.empty()) {
        lastScreen_.clear();
        return false;
    }
    if (screen != lastScreen_) {
        lastScreen_ = screen;
        seenAt_ = frame;
    }
    const long long shown = frame - seenAt_;
    if (shown >= SettleFrames && shown % SettleFrames == 0 && engine::UiQuery::Find(button))
        engine::UiQuery::Tap(button);
    return true;
}
