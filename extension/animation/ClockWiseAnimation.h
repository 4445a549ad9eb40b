#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "extension/animation/LoopingAnim.h"

namespace VornExtension::Animation {

// Swings for ever between two local Euler poses on real time (a pendulum, a wagging sign).
class ClockWiseAnimation : public LoopingAnim {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ClockWiseAnimation"; }

    // Local Euler degrees of the two ends.
    engine::Vector3 startAngle{0.f, 0.f, -15.f};
    engine::Vector3 endAngle{0.f, 0.f, 15.f};
    // Seconds (real time) of one swing.
    float timeDo = 0.5f;
    engine::Ease ease = engine::Ease::InOutSine;
    // Local Z degrees that Stop leaves.
    float rootAngle = 0.f;

    void Play() override;
    void Stop() override;

  private:
    engine::Tween swing_;
};

}  // namespace VornExtension::Animation
