#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "extension/animation/LoopingAnim.h"

namespace VornExtension::Animation {

// Spins for ever about its own enabled axes, one turn per timeDo seconds of real time.
class SpinningAnim : public LoopingAnim {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SpinningAnim"; }

    bool spinX = false;
    bool spinY = false;
    bool spinZ = false;
    // Turn that axis the other way.
    bool reverseX = false;
    bool reverseY = false;
    bool reverseZ = false;
    // Seconds (real time) of one turn.
    float timeDo = 5.f;
    // Local Euler angles when created; Stop brings them back.
    engine::Vector3 rootRotation{0.f};

    // -1 for a reversed axis, else 1.
    static float GetMult(bool reverse) { return reverse ? -1.f : 1.f; }

    void Awake() override;
    void Play() override;
    void Stop() override;

  private:
    engine::Tween spin_;
};

}  // namespace VornExtension::Animation
