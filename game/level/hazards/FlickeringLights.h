#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Light;
}  // namespace engine

// A light that switches on and off at random intervals, with a click each time when it has a sound.
class FlickeringLights : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "FlickeringLights"; }

    engine::Ref<engine::Light> light;
    // Plays at every switch; silent when unset.
    engine::Ref<engine::AudioSource> lightSound;
    // Game seconds between two switches, drawn uniformly from [minTime, maxTime].
    float minTime = 0.1f;
    float maxTime = 1.f;
    // Game seconds left until the next switch.
    float timer = 0.f;

    void Start() override;
    void Update() override;

    std::vector<engine::FieldProblem> ContentProblems() const override;
};
