/*
 * Writes the total play time each time the screen opens and restarts the game from its button.
 */
#include "game/gui/CompleteGameGUI.h"

#include <fmt/format.h>

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameplayManagerP.h"

std::string CompleteGameGUI::TotalTimeText(int seconds) {
    // Minutes do not roll over into hours; 65 seconds read "01:05".
    return fmt::format("Total Time: {:02}:{:02}", seconds / 60, seconds % 60);
}

void CompleteGameGUI::Start() {
    if (restartButton) restartClick_ = restartButton->onClick.Add([this] { Restart(); });
}

void CompleteGameGUI::Open() {
    BasePauseGUI::Open();
    if (timeText) timeText->text = TotalTimeText(GameplayManagerP::PlayTime());
}

void CompleteGameGUI::Restart() {
    // The screen closes even when there is no gameplay manager to restart the game.
    if (GameplayManagerP* gameplay = GameplayManagerP::Ins()) gameplay->RestartGame();
    Close();
}

void CompleteGameGUI::RegisterType() {
    engine::TypeRegistry::Component<CompleteGameGUI>("CompleteGameGUI")
        .Base<VornExtension::GUI::BasePauseGUI>()
        .Field("restartButton", &CompleteGameGUI::restartButton)
        .Field("timeText", &CompleteGameGUI::timeText);
}
