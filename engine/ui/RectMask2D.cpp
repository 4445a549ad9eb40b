/*
 * Ties the mask to its object's RectTransform for its lifetime, attaching on Awake and detaching
 * on destruction.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask2D::Awake() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    // The mask needs a rectangle to attach to, so a plain object gains one.
    if (!rect) rect = gameObject().AddComponent<RectTransform>();
    rect->Attach(*this);
}

void RectMask2D::OnDestroy() {
    if (auto* rect = gameObject().GetComponent<RectTransform>()) rect->Detach(*this);
}

void RectMask2D::RegisterType() {
    TypeRegistry::Component<RectMask2D>("RectMask2D");
}

}  // namespace engine
