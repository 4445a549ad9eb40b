/*
 * Decides whether the overlay takes a touch or lets it through the hole, and remembers the last
 * answer. IsRaycastLocationValid tests the point against the rectangle that rectTransform() looks
 * up, then writes the flag IsInTutorialZone reads. That flag is shared by all instances, so with
 * several holes the last one tested wins.
 */
#include "extension/gui/TutorialHoleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace VornExtension::GUI {

namespace {
engine::Static<bool> inTutorialZone{false};
}

bool TutorialHoleController::IsInTutorialZone() {
    return *inTutorialZone;
}

engine::RectTransform* TutorialHoleController::rectTransform() {
    if (!m_RectTransform) m_RectTransform = gameObject().GetComponent<engine::RectTransform>();
    return m_RectTransform.Get();
}

bool TutorialHoleController::IsRaycastLocationValid(engine::Vector2 screenPoint,
                                                    const engine::Camera* /*eventCamera*/) {
    // Returns before the flag is written, so a hole that is off leaves the last result standing.
    if (!IsActiveAndEnabled()) return true;
    engine::RectTransform* hole = rectTransform();
    // A missing rectangle counts as outside: the touch is valid and the overlay takes it.
    const bool inside = hole && hole->ContainsScreenPoint(screenPoint);
    *inTutorialZone = inside;
    return !inside;
}

void TutorialHoleController::RegisterType() {
    engine::TypeRegistry::Component<TutorialHoleController>("TutorialHoleController");
}

}  // namespace VornExtension::GUI
