/*
 * Slides a rectangle by placing it at the opposite state's anchored position and tweening it to
 * the requested state's. Awake looks up the rectangle on the object when none was assigned, and
 * moveTween keeps the running slide so that a new play or KillAnimation can end it.
 */
#include "extension/animation/GraphicMove.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace VornExtension::Animation {

void GraphicMove::Awake() {
    if (!target)
        target = engine::Ref<engine::RectTransform>(gameObject().GetComponent<engine::RectTransform>());
}

void GraphicMove::PlayAnimation(GraphicState state, std::function<void()> finish) {
    engine::RectTransform* moved = target.Get();
    // Reports at once when there is nothing to move, so that a GUIAnim counting on this animation
    // still reaches its end.
    if (!moved) {
        if (finish) finish();
        return;
    }
    moved->SetAnchoredPosition(GetOpositeConfigs(state).AnchorPosition);
    moveTween.Kill();
    const MoveConfigs& to = GetConfigs(state);
    // The accessors hold their own Ref, so the slide stays with the rectangle it started on even
    // if target is reassigned while it runs.
    moveTween =
        engine::Tweens::To([rect = target] { return rect ? rect->AnchoredPosition() : engine::Vector2(0.f); },
                           [rect = target](engine::Vector2 position) {
                               if (rect) rect->SetAnchoredPosition(position);
                           },
                           to.AnchorPosition, to.TimeDo)
            .SetEase(to.Ease)
            .SetUpdate(true)
            .SetTarget(this)
            .OnComplete(std::move(finish));
}

void GraphicMove::KillAnimation() {
    moveTween.Kill();
}

void GraphicMove::ApplyConfigs(const MoveConfigs& configs) {
    if (target) target->SetAnchoredPosition(configs.AnchorPosition);
}

void GraphicMove::RegisterType() {
    engine::TypeRegistry::Component<GraphicMove>("GraphicMove")
        .Base<BaseGraphicAnim>()
        .Field("visibleConfigs", &GraphicMove::visibleConfigs)
        .Field("hiddenConfigs", &GraphicMove::hiddenConfigs)
        .Field("target", &GraphicMove::target);
}

}  // namespace VornExtension::Animation
