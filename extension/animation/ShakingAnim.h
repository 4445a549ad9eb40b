#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "extension/animation/LoopingAnim.h"

namespace VornExtension::Animation {

// Shakes around its local position for ever, each shake of timeDo seconds dying out, on the game clock.
class ShakingAnim : public LoopingAnim {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ShakingAnim"; }

    // Seconds of one shake.
    float timeDo = 1.f;
    // Units of the largest offset.
    float strength = 0.1f;
    // Local position when created; Stop brings it back.
    engine::Vector3 rootPosition{0.f};

    void Awake() override;
    void Play() override;
    void Stop() override;

  private:
    engine::Tween shake_;
};

}  // namespace VornExtension::Animation
