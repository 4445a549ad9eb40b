/*
 * Forwards clicks on the star's own button to OnSelect with the rank set by SetStar, and swaps the
 * star's picture on request.
 */
#include "extension/gui/RateStar.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace VornExtension::GUI {

void RateStar::Awake() {
    getButton = gameObject().GetComponent<engine::Button>();
    if (getButton) clicked_ = getButton->onClick.Add(this, &RateStar::Click);
}

void RateStar::Click() {
    if (OnSelect) OnSelect(star);
}

void RateStar::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!starImage) return;
    starImage->sprite = sprite;
    // A null sprite is still assigned, but it has no native size to take, so the image keeps its
    // current one.
    if (sprite) starImage->SetNativeSize();
}

void RateStar::RegisterType() {
    engine::TypeRegistry::Component<RateStar>("RateStar").Field("starImage", &RateStar::starImage);
}

}  // namespace VornExtension::GUI
