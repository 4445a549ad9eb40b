/*
 * Ties the popup's opening and closing to one Pause and one UnPause, with holdsPause_ telling
 * whether a release is still owed.
 */
#include "game/gui/SettingGUIP.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "extension/VornEManager.h"
#include "game/flow/Services.h"

void SettingGUIP::SetUp() {
    BasePopupGUI::SetUp();
    if (restartGameButton) restartClick_ = restartGameButton->onClick.Add(this, &SettingGUIP::RestartGame);
}

void SettingGUIP::Open() {
    BasePopupGUI::Open();
    if (holdsPause_) return;
    holdsPause_ = true;
    VornExtension::VornEManager::Ins()->Pause();
}

void SettingGUIP::Close() {
    BasePopupGUI::Close();
    // If the base has left the popup open, the pause is kept for a later Close.
    if (!holdsPause_ || IsOpen()) return;
    holdsPause_ = false;
    VornExtension::VornEManager::Ins()->UnPause();
}

void SettingGUIP::RestartGame() {
    // Closed first, so this screen gives up its pause before the confirmation opens.
    Close();
    Services::OpenScreen("RestartGameGUIP");
}

void SettingGUIP::RegisterType() {
    engine::TypeRegistry::Component<SettingGUIP>("SettingGUIP")
        .Base<VornExtension::GUI::BasePopupGUI>()
        .Field("restartGameButton", &SettingGUIP::restartGameButton);
}
