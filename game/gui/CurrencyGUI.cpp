/*
 * Registers the screen by name on top of BaseGUI, adding no fields.
 */
#include "game/gui/CurrencyGUI.h"

#include "engine/resources/TypeRegistry.h"

void CurrencyGUI::RegisterType() {
    engine::TypeRegistry::Component<CurrencyGUI>("CurrencyGUI").Base<VornExtension::GUI::BaseGUI>();
}
