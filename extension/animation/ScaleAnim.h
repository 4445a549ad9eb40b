#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "extension/animation/LoopingAnim.h"

namespace VornExtension::Animation {

// Pulses for ever between two local scales on real time.
class ScaleAnim : public LoopingAnim {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ScaleAnim"; }

    engine::Vector3 originalScale{1.f};
    engine::Vector3 targetScale{0.9f};
    // Seconds (real time) toward targetScale, then back to originalScale.
    float time = 0.5f;
    float time2 = 0.5f;

    void Play() override;
    void Stop() override;

  private:
    engine::Tween pulse_;
};

}  // namespace VornExtension::Animation
