#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Slider;
}

// The field-of-view and look-sensitivity sliders of the settings screen: they start at the stored
// settings, and every move of one stores it (and tells the camera and the input).
class SettingGroupP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SettingGroupP"; }

    // Range 0 to 1.
    engine::Ref<engine::Slider> fovSetting;
    engine::Ref<engine::Slider> sensitiveSetting;

    void Start() override;

  private:
    engine::Subscription fovChanged_;
    engine::Subscription sensitiveChanged_;
};
