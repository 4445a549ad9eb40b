/*
 * Starts one endless linear tween of the element's anchored position when the component starts,
 * and registers the scroll time as a field.
 */
#include "extension/animation/BGLoop.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace VornExtension::Animation {

void BGLoop::Start() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Ref<engine::RectTransform> element(rect);
    // The end value is a position, not an offset: an element 800 high that starts at (0, 0) runs
    // to (0, -800), then jumps back and repeats.
    engine::Tweens::To([element] { return element ? element->AnchoredPosition() : engine::Vector2{0.f}; },
                       [element](engine::Vector2 position) {
                           if (element) element->SetAnchoredPosition(position);
                       },
                       engine::Vector2{0.f, -rect->Rect().height}, timeMove)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetUpdate(true)
        .SetTarget(this);
}

void BGLoop::RegisterType() {
    engine::TypeRegistry::Component<BGLoop>("BGLoop").Field("timeMove", &BGLoop::timeMove);
}

}  // namespace VornExtension::Animation
