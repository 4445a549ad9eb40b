/*
 * Registers the screen on its pausing base, adding no fields.
 */
#include "game/gui/LoseGUI.h"

#include "engine/resources/TypeRegistry.h"

void LoseGUI::RegisterType() {
    engine::TypeRegistry::Component<LoseGUI>("LoseGUI").Base<VornExtension::GUI::BasePauseGUI>();
}
