/*
 * Fades a canvas group by setting it to the opposite state's alpha and tweening it to the
 * requested state's, with that state's own ease and duration. Awake looks up the group on the
 * object when none was assigned.
 */
#include "extension/animation/GraphicFade.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace VornExtension::Animation {

void GraphicFade::Awake() {
    if (!group) group = engine::Ref<engine::CanvasGroup>(gameObject().GetComponent<engine::CanvasGroup>());
}

void GraphicFade::PlayAnimation(GraphicState state, std::function<void()> finish) {
    engine::CanvasGroup* faded = group.Get();
    // Finish must run even with nothing to fade: GUIAnim waits for a report from each animation it
    // starts, and would otherwise never end the play.
    if (!faded) {
        if (finish) finish();
        return;
    }
    // Restarts from the opposite end even if an earlier fade stopped halfway; with the default
    // alphas, showing runs from 0 to 1.
    faded->alpha = GetOpositeConfigs(state).Alpha;
    const GraphicFadeConfig& to = GetConfigs(state);
    doingTween.Kill();
    doingTween = engine::Tweens::To([target = group] { return target ? target->alpha : 0.f; },
                                    [target = group](float alpha) {
                                        if (target) target->alpha = alpha;
                                    },
                                    to.Alpha, to.TimeDo)
                     .SetEase(to.Ease)
                     .SetUpdate(true)
                     .SetTarget(this)
                     .OnComplete(std::move(finish));
}

void GraphicFade::KillAnimation() {
    doingTween.Kill();
}

void GraphicFade::ApplyConfigs(const GraphicFadeConfig& configs) {
    if (group) group->alpha = configs.Alpha;
}

std::vector<engine::FieldProblem> GraphicFade::ContentProblems() const {
    // Checks the object as well as the field, since an empty group is filled from there in Awake.
    if (group || gameObject().GetComponent<engine::CanvasGroup>()) return {};
    return {{"group", "a fade needs a CanvasGroup: add one to the object or point group at one"}};
}

void GraphicFade::RegisterType() {
    engine::TypeRegistry::Component<GraphicFade>("GraphicFade")
        .Base<BaseGraphicAnim>()
        .Field("visibleConfigs", &GraphicFade::visibleConfigs)
        .Field("hiddenConfigs", &GraphicFade::hiddenConfigs)
        .Field("group", &GraphicFade::group);
}

}  // namespace VornExtension::Animation
