/*
 * Closes the confirmation when its button is pressed, then has the gameplay manager start over if
 * there is one; "restart_game" is logged either way.
 */
#include "game/gui/RestartGameGUIP.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/Services.h"

void RestartGameGUIP::SetUp() {
    BasePauseGUI::SetUp();
    // The button is optional: a layout without one still sets up, with nothing to listen to.
    if (restartGameButton) restartClick_ = restartGameButton->onClick.Add([this] { RestartGame(); });
}

void RestartGameGUIP::RestartGame() {
    Close();
    if (GameplayManagerP* gameplay = GameplayManagerP::Ins()) gameplay->RestartGame();
    Services::LogEvent("restart_game");
}

void RestartGameGUIP::RegisterType() {
    engine::TypeRegistry::Component<RestartGameGUIP>("RestartGameGUIP")
        .Base<VornExtension::GUI::BasePauseGUI>()
        .Field("restartGameButton", &RestartGameGUIP::restartGameButton);
}
