/*
 * Stores the chosen view as soon as its button is pressed and moves the frame to it; Play then
 * loads the scene without passing the view along, so the stored setting is the only link.
 * SelectView does the storing alone, which means that calling it directly leaves the frames as
 * they are.
 */
#include "game/gui/SelectBotViewGUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/flow/DataManagerP.h"

void SelectBotViewGUI::SetUp() {
    BaseGUI::SetUp();
    if (tpsButton) tpsClick_ = tpsButton->onClick.Add(this, &SelectBotViewGUI::SelectTPS);
    if (fpsButton) fpsClick_ = fpsButton->onClick.Add(this, &SelectBotViewGUI::SelectFPS);
    if (playButton) playClick_ = playButton->onClick.Add(this, &SelectBotViewGUI::PlayClickButton);
}

void SelectBotViewGUI::SelectTPS() {
    // True stands for the TPS view, the same flag that SelectViewGUI passes for its own TPS
    // button.
    SelectView(true);
    // Each frame is tested by itself, so a layout may leave out either one.
    if (tpsBorder) tpsBorder->SetActive(true);
    if (fpsBorder) fpsBorder->SetActive(false);
}

void SelectBotViewGUI::SelectFPS() {
    SelectView(false);
    if (fpsBorder) fpsBorder->SetActive(true);
    if (tpsBorder) tpsBorder->SetActive(false);
}

void SelectBotViewGUI::SelectView(bool value) {
    DataManagerP::SetIsTPS(value);
}

void SelectBotViewGUI::PlayClickButton() {
    // The load is asynchronous, so control comes back here and the screen can still be closed.
    engine::Engine::Current().Scenes().LoadSceneAsync(1);
    Close();
}

void SelectBotViewGUI::RegisterType() {
    engine::TypeRegistry::Component<SelectBotViewGUI>("SelectBotViewGUI")
        .Base<VornExtension::GUI::BaseGUI>()
        .Field("tpsButton", &SelectBotViewGUI::tpsButton)
        .Field("fpsButton", &SelectBotViewGUI::fpsButton)
        .Field("playButton", &SelectBotViewGUI::playButton)
        .Field("tpsBorder", &SelectBotViewGUI::tpsBorder)
        .Field("fpsBorder", &SelectBotViewGUI::fpsBorder);
}
