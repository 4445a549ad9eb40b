/*
 * Scales the object's own transform from the opposite state's scale to the requested state's,
 * after an optional delay, and reports either at the start or on completion, depending on
 * mustWait.
 */
#include "extension/animation/GraphicScale.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace VornExtension::Animation {

void GraphicScale::PlayAnimation(GraphicState state, std::function<void()> finish) {
    // The exchange empties finish as it calls it, so the completion callback below finds nothing
    // and the end is not reported twice.
    if (!mustWait && finish) std::exchange(finish, nullptr)();
    transform().SetLocalScale(GetOpositeConfigs(state).Scale);
    doingTween.Kill();
    const ScaleConfigs& to = GetConfigs(state);
    // The starting scale already shows during the delay: delayPlay 0.2 and TimeDo 0.5 end 0.7
    // seconds after the call.
    doingTween = engine::Tweens::Scale(transform(), to.Scale, to.TimeDo)
                     .SetEase(to.Ease)
                     .SetDelay(delayPlay)
                     .SetUpdate(true)
                     .OnComplete([finish = std::move(finish)] {
                         if (finish) finish();
                     });
}

void GraphicScale::KillAnimation() {
    doingTween.Kill();
}

void GraphicScale::ApplyConfigs(const ScaleConfigs& configs) {
    transform().SetLocalScale(configs.Scale);
}

void GraphicScale::RegisterType() {
    engine::TypeRegistry::Component<GraphicScale>("GraphicScale")
        .Base<BaseGraphicAnim>()
        .Field("delayPlay", &GraphicScale::delayPlay)
        .Field("visibleConfigs", &GraphicScale::visibleConfigs)
        .Field("hiddenConfigs", &GraphicScale::hiddenConfigs);
}

}  // namespace VornExtension::Animation
