#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Material;

// The look of a scene's surroundings: ambient light, linear distance fog and the sky. Authored as a
// component on an object of the scene; the most recently enabled one is in force (a world's settings
// replace the first scene's while the world is loaded). With none enabled, Defaults() applies.
class RenderSettings : public Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "RenderSettings"; }

    Color ambientLight{0.35f, 0.35f, 0.38f, 1.f};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    // World units from the camera: surfaces are clear up to the start and fully fogged from the end.
    float fogStartDistance = 0.f;
    float fogEndDistance = 300.f;
    // Drawn behind everything as a vertical gradient: its `color` overhead, its "_HorizonColor" (or
    // `color` again) at and below the horizon. Null: cameras clear to their background colour.
    std::shared_ptr<Material> skybox;

    // The settings in force: the last enabled component, else Defaults().
    static RenderSettings& Active();
    // The settings used while no component is enabled; reset for every engine.
    static RenderSettings& Defaults();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
