#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

// Hides the HUD for clean captures on a desktop: U held with 1 makes the group invisible, U with 2 brings
// it back. The controls under it keep working.
class ToggleAlphaGroup : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ToggleAlphaGroup"; }

    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Update() override;
};
