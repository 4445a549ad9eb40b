#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/LightType.h"

namespace engine {

// A light of the scene. The sun is a directional light shining along its object's forward axis: the
// first enabled one lights the whole scene (one is all the game uses). Point lights (lamps) shine out of
// their object's position and light only what lies within their range; each object takes the few
// nearest. The scene's ambient light comes from RenderSettings.
class Light : public Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "Light"; }

    LightType type = LightType::Directional;
    Color color;
    float intensity = 1.f;
    // Point lights: the distance in metres at which the light has faded to nothing.
    float range = 10.f;

    // The world direction the light travels in (directional lights).
    Vector3 Direction() const;

    // The directional light that lights the scene; null when none is enabled.
    static Light* Main();
    // Every enabled light of either type, in the order they were enabled.
    static const std::vector<Light*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;
    std::vector<FieldProblem> ContentProblems() const override;
};

}  // namespace engine
