#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "extension/animation/SingleAnimation.h"

namespace VornExtension::Animation {

// One squash bounce: the object swells to `scaleUp` and settles back to `originalScale`, on real time so
// that it also plays while the game is paused.
class SpringAnimation : public SingleAnimation {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SpringAnimation"; }

    // Seconds (real time) of the swell and of the settling.
    float timeScaleUp = 0.1f;
    float timeScaleDown = 0.2f;
    engine::Vector3 originalScale{1.f};
    engine::Vector3 scaleUp{1.2f};
    // The running bounce.
    engine::Tween animTween;

    // Completes a running bounce first (its `finish` runs), then bounces from `originalScale`.
    void Play(std::function<void()> finish) override;
    // Completes a running bounce at once: the object is at rest and the bounce's `finish` has run.
    void Stop() override;
    // Bounces around the current local scale, swelling by the factor `scale`.
    void SetUpScale(float scale);
};

}  // namespace VornExtension::Animation
