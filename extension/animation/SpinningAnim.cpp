/*
 * Turns the enabled axes into one Euler turn and loops it endlessly as a tween. Awake records the
 * rest angles, and Stop, which Play calls first, puts them back, so each spin starts from the same
 * pose.
 */
#include "extension/animation/SpinningAnim.h"

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace VornExtension::Animation {

void SpinningAnim::Awake() {
    rootRotation = transform().LocalEulerAngles();
}

void SpinningAnim::Play() {
    Stop();
    // With only spinY and reverseY set, turn is (0, -360, 0); with no axis enabled it is zero.
    const engine::Vector3 turn{spinX ? 360.f * GetMult(reverseX) : 0.f,
                               spinY ? 360.f * GetMult(reverseY) : 0.f,
                               spinZ ? 360.f * GetMult(reverseZ) : 0.f};
    // Incremental loops carry on from where the last one ended, and linear easing keeps the speed
    // even across the seam.
    spin_ = engine::Tweens::LocalSpin(transform(), turn, timeDo)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Incremental)
                .SetUpdate(true);
}

void SpinningAnim::Stop() {
    spin_.Kill();
    spin_ = engine::Tween();
    transform().SetLocalEulerAngles(rootRotation);
}

void SpinningAnim::RegisterType() {
    engine::TypeRegistry::Component<SpinningAnim>("SpinningAnim")
        .Base<LoopingAnim>()
        .Field("spinX", &SpinningAnim::spinX)
        .Field("spinY", &SpinningAnim::spinY)
        .Field("spinZ", &SpinningAnim::spinZ)
        .Field("reverseX", &SpinningAnim::reverseX)
        .Field("reverseY", &SpinningAnim::reverseY)
        .Field("reverseZ", &SpinningAnim::reverseZ)
        .Field("timeDo", &SpinningAnim::timeDo);
}

}  // namespace VornExtension::Animation
