/*
 * Works out the alpha and input flags that canvas groups give an object. Of climbs from the object
 * through its parents for a single answer, while Apply goes one step down, folding one group into
 * the state passed from above. Awake attaches the group to its object's RectTransform, where Of
 * looks for it, and OnDestroy detaches it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CanvasGroup::State CanvasGroup::Of(const GameObject& object) {
    // Alpha multiplies and the flags combine in any order, so fold from the object upward and stop at a
    // group that ignores the ones above it.
    State state;
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        const auto* rect = t->gameObject().GetComponent<RectTransform>();
        // An object without a RectTransform is passed over, not taken as the top, so groups above
        // it still count.
        if (!rect) continue;
        bool last = false;
        for (const CanvasGroup* group : rect->Parts<CanvasGroup>()) {
            if (!group->IsEnabled()) continue;
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            last = last || group->ignoreParentGroups;
        }
        // Tested after the inner loop, so other groups on the same object count whatever their
        // order.
        if (last) break;
    }
    return state;
}

CanvasGroup::State CanvasGroup::Apply(const State& above) const {
    const State base = ignoreParentGroups ? State{} : above;
    return {base.alpha * alpha, base.interactable && interactable, base.blocksRaycasts && blocksRaycasts};
}

void CanvasGroup::Awake() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) rect = gameObject().AddComponent<RectTransform>();
    rect->Attach(*this);
}

void CanvasGroup::OnDestroy() {
    if (auto* rect = gameObject().GetComponent<RectTransform>()) rect->Detach(*this);
}

void CanvasGroup::RegisterType() {
    TypeRegistry::Component<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
