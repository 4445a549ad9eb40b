/*
 * Copies two stored settings into their sliders, then writes each later move straight back to
 * DataManagerP. The sliders are independent, so a group may hold just one of them.
 */
#include "game/gui/SettingGroupP.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "game/flow/DataManagerP.h"

void SettingGroupP::Start() {
    // Placed before listening, so showing the stored values stores nothing.
    if (fovSetting) {
        fovSetting->SetValueWithoutNotify(DataManagerP::FOVSeting());
        // The callback captures nothing and calls a static setter, so it does not touch this
        // component.
        fovChanged_ = fovSetting->onValueChanged.Add([](float value) { DataManagerP::SetFOVSeting(value); });
    }
    if (sensitiveSetting) {
        sensitiveSetting->SetValueWithoutNotify(DataManagerP::SensitiveSeting());
        sensitiveChanged_ = sensitiveSetting->onValueChanged.Add(
            [](float value) { DataManagerP::SetSensitiveSeting(value); });
    }
}

void SettingGroupP::RegisterType() {
    engine::TypeRegistry::Component<SettingGroupP>("SettingGroupP")
        .Field("fovSetting", &SettingGroupP::fovSetting)
        .Field("sensitiveSetting", &SettingGroupP::sensitiveSetting);
}
