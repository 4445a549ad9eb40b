#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The scene's sun: a directional light shining along its object's forward axis. The first enabled
// light lights the scene (one is all the game uses); the scene's ambient light comes from RenderSettings.
class Light : public Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "Light"; }

    Color color;
    float intensity = 1.f;

    // The world direction the light travels in.
    Vector3 Direction() const;

    // The light that lights the scene; null when none is enabled.
    static Light* Main();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
