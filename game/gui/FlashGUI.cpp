/*
 * Closes the screen from its own opened hook, after the base class has handled it.
 */
#include "game/gui/FlashGUI.h"

#include "engine/resources/TypeRegistry.h"

void FlashGUI::OnOpened() {
    BaseGUI::OnOpened();
    Close();
}

void FlashGUI::RegisterType() {
    engine::TypeRegistry::Component<FlashGUI>("FlashGUI").Base<VornExtension::GUI::BaseGUI>();
}
