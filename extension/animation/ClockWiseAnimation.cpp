/*
 * Swings the transform with a looping sequence of two rotations, out to endAngle and back to
 * startAngle. The handle in swing_ lets Play and Stop end a running swing before they set a pose
 * of their own.
 */
#include "extension/animation/ClockWiseAnimation.h"

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace VornExtension::Animation {

void ClockWiseAnimation::Play() {
    // Without this, a second Play would leave two sequences writing the same rotation.
    swing_.Kill();
    transform().SetLocalEulerAngles(startAngle);
    swing_ = engine::Tweens::Sequence()
                 .Append(engine::Tweens::LocalRotate(transform(), endAngle, timeDo).SetEase(ease))
                 .Append(engine::Tweens::LocalRotate(transform(), startAngle, timeDo).SetEase(ease))
                 .SetLoops(-1)
                 .SetUpdate(true)
                 .SetTarget(this);
}

void ClockWiseAnimation::Stop() {
    swing_.Kill();
    swing_ = engine::Tween();
    // Only Z is put back to rootAngle; X and Y keep whatever the swing had reached.
    engine::Vector3 angles = transform().LocalEulerAngles();
    angles.z = rootAngle;
    transform().SetLocalEulerAngles(angles);
}

void ClockWiseAnimation::RegisterType() {
    engine::TypeRegistry::Component<ClockWiseAnimation>("ClockWiseAnimation")
        .Base<LoopingAnim>()
        .Field("startAngle", &ClockWiseAnimation::startAngle)
        .Field("endAngle", &ClockWiseAnimation::endAngle)
        .Field("timeDo", &ClockWiseAnimation::timeDo)
        .Field("ease", &ClockWiseAnimation::ease)
        .Field("rootAngle", &ClockWiseAnimation::rootAngle);
}

}  // namespace VornExtension::Animation
