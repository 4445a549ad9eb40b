/*
 * Builds one endless two-step tween sequence and keeps its handle, so that Play and Stop can kill
 * it and put the scale back.
 */
#include "extension/animation/ScaleAnim.h"

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace VornExtension::Animation {

void ScaleAnim::Play() {
    pulse_.Kill();
    // A pulse cut short can leave any scale between the two; the new one has to begin at
    // originalScale.
    transform().SetLocalScale(originalScale);
    // One loop lasts time + time2, 0.5 + 0.5 = 1 second by default; -1 repeats it without end.
    pulse_ =
        engine::Tweens::Sequence()
            .Append(engine::Tweens::Scale(transform(), targetScale, time).SetEase(engine::Ease::InOutSine))
            .Append(engine::Tweens::Scale(transform(), originalScale, time2).SetEase(engine::Ease::InOutSine))
            .SetLoops(-1)
            .SetUpdate(true)
            .SetTarget(this);
}

void ScaleAnim::Stop() {
    pulse_.Kill();
    pulse_ = engine::Tween();
    transform().SetLocalScale(originalScale);
}

void ScaleAnim::RegisterType() {
    engine::TypeRegistry::Component<ScaleAnim>("ScaleAnim")
        .Base<LoopingAnim>()
        .Field("originalScale", &ScaleAnim::originalScale)
        .Field("targetScale", &ScaleAnim::targetScale)
        .Field("time", &ScaleAnim::time)
        .Field("time2", &ScaleAnim::time2);
}

}  // namespace VornExtension::Animation
