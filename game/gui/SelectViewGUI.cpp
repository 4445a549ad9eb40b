/*
 * Leads both view buttons into one SelectView call, which stores the choice and ends the screen.
 */
#include "game/gui/SelectViewGUI.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/Services.h"

void SelectViewGUI::SetUp() {
    BaseGUI::SetUp();
    if (tpsButton) tpsClick_ = tpsButton->onClick.Add(this, &SelectViewGUI::SelectTPS);
    if (fpsButton) fpsClick_ = fpsButton->onClick.Add(this, &SelectViewGUI::SelectFPS);
}

void SelectViewGUI::SelectView(bool value) {
    DataManagerP::SetIsTPS(value);
    DataManagerP::SetIsSelectedView(true);
    // Logged after the view is stored: ViewParam takes no argument, so it can only tell what
    // DataManagerP holds by then.
    Services::LogEvent("first_select_view", {DataManagerP::ViewParam()});
    Close();
}

void SelectViewGUI::RegisterType() {
    engine::TypeRegistry::Component<SelectViewGUI>("SelectViewGUI")
        .Base<VornExtension::GUI::BaseGUI>()
        .Field("tpsButton", &SelectViewGUI::tpsButton)
        .Field("fpsButton", &SelectViewGUI::fpsButton);
}
