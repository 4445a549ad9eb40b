/*
 * Reads the vibration setting from PlayerDatas as the switch's starting state and writes it back
 * when the switch is toggled.
 */
#include "game/gui/VibrateToggler.h"

#include "engine/resources/TypeRegistry.h"
#include "extension/PlayerDatas.h"

bool VibrateToggler::StartState() const {
    return VornExtension::PlayerDatas::CanVibrate();
}

void VibrateToggler::OnToggle(bool value) {
    VornExtension::PlayerDatas::SetCanVibrate(value);
}

void VibrateToggler::RegisterType() {
    engine::TypeRegistry::Component<VibrateToggler>("VibrateToggler").Base<SettingToggle>();
}
