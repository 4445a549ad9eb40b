#include "extension/gui/BasePauseGUI.h"

#include "engine/resources/TypeRegistry.h"
#include "extension/VornEManager.h"

namespace VornExtension::GUI {

void BasePauseGUI::Open() {
    BasePopupGUI::Open();
    if (isPaused) return;
    isPaused = true;
    VornEManager::Ins()->Pause();
}

void BasePauseGUI::Close() {
    BasePopupGUI::Close();
    // A close callback may have opened the screen again, which then keeps its pause.
    if (!isPaused || IsOpen()) return;
    isPaused = false;
    VornEManager::Ins()->UnPause();
}

void BasePauseGUI::RegisterType() {
    engine::TypeRegistry::Component<BasePauseGUI>("BasePauseGUI").Base<BasePopupGUI>();
}

}  // namespace VornExtension::GUI
