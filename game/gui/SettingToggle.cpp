/*
 * Joins the toggle button on the same object to a derived class: StartState sets the button on
 * each enable, and a flip reaches OnToggle.
 */
#include "game/gui/SettingToggle.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/gui/ToggleButton.h"

void SettingToggle::Awake() {
    toggle = engine::Ref<VornExtension::GUI::ToggleButton>(
        gameObject().GetComponent<VornExtension::GUI::ToggleButton>());
    if (toggle) toggle->OnToggle = [this](bool value) { OnToggle(value); };
}

void SettingToggle::OnEnable() {
    if (!toggle) return;
    // Set before ResetApearance, so the redraw has the stored state to show.
    toggle->isActive = StartState();
    toggle->ResetApearance();
}

void SettingToggle::RegisterType() {
    engine::TypeRegistry::Component<SettingToggle>("SettingToggle");
}
