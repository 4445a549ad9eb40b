/*
 * Plays a two-step scale sequence once, and completes it early when it is interrupted. Play ends
 * the running bounce through Stop before it builds its own, so the earlier caller's finish is not
 * lost.
 */
#include "extension/animation/SpringAnimation.h"

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace VornExtension::Animation {

void SpringAnimation::Play(std::function<void()> finish) {
    Stop();
    transform().SetLocalScale(originalScale);
    engine::Sequence bounce =
        engine::Tweens::Sequence()
            .Append(engine::Tweens::Scale(transform(), scaleUp, timeScaleUp).SetEase(engine::Ease::InOutSine))
            .Append(engine::Tweens::Scale(transform(), originalScale, timeScaleDown)
                        .SetEase(engine::Ease::InOutSine))
            .SetUpdate(true)
            .SetTarget(this);
    // Calling an empty std::function throws, so an empty one is not attached.
    if (finish) bounce.OnComplete(std::move(finish));
    animTween = bounce;
}

void SpringAnimation::Stop() {
    // Cleared first: the bounce's completion may start the next bounce.
    engine::Tween running = animTween;
    animTween = engine::Tween();
    // Passing true completes the tween instead of dropping it, which is what runs finish.
    running.Kill(true);
}

void SpringAnimation::SetUpScale(float scale) {
    // A local scale of 2 with a factor of 1.2 gives a rest size of 2 and a peak of 2.4.
    originalScale = transform().LocalScale();
    scaleUp = originalScale * scale;
}

void SpringAnimation::RegisterType() {
    engine::TypeRegistry::Component<SpringAnimation>("SpringAnimation")
        .Base<SingleAnimation>()
        .Field("timeScaleUp", &SpringAnimation::timeScaleUp)
        .Field("timeScaleDown", &SpringAnimation::timeScaleDown)
        .Field("originalScale", &SpringAnimation::originalScale)
        .Field("scaleUp", &SpringAnimation::scaleUp);
}

}  // namespace VornExtension::Animation
