#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {
class RectTransform;
}

namespace VornExtension::GUI {

// The hole of a tutorial overlay: on the hole's own rectangle, it lets the overlay beneath it (its
// children) take touches everywhere but inside the hole, where they pass through to the taught button.
class TutorialHoleController : public engine::Component, public engine::ICanvasRaycastFilter {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "TutorialHoleController"; }

    // Its rectangle, looked up on first use.
    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::RectTransform* rectTransform();

    // The last tested touch lay inside the hole.
    static bool IsInTutorialZone();

    // Valid (taken by the overlay) outside the hole; every touch is valid while the component is off.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) override;
};

}  // namespace VornExtension::GUI
