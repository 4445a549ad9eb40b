/*
 * Shows an item's picture through a sprite renderer and drives the tick mark over it. Each
 * reference is tested before use, so an icon with no renderer, tick or spring set still keeps its
 * item and skips the part it lacks.
 */
#include "game/level/interactables/ItemIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/animation/SpringAnimation.h"
#include "game/data/ItemData.h"

void ItemIcon::SetData(std::shared_ptr<ItemData> item) {
    data = std::move(item);
    if (!avatarRender) return;
    // Assigning null clears the former picture, so an icon given an item without an Avatar path
    // does not go on showing the last one.
    avatarRender->sprite =
        data && !data->Avatar.empty() ? engine::Resources::LoadAsset<engine::Sprite>(data->Avatar) : nullptr;
}

void ItemIcon::ToggleCheck(bool shown) {
    if (check) check->SetActive(shown);
}

void ItemIcon::CheckAnimation() {
    if (checkSpring) checkSpring->Play({});
}

void ItemIcon::Check() {
    CheckAnimation();
    ToggleCheck(true);
}

void ItemIcon::RegisterType() {
    engine::TypeRegistry::Component<ItemIcon>("ItemIcon")
        .Field("avatarRender", &ItemIcon::avatarRender)
        .Field("check", &ItemIcon::check)
        .Field("checkSpring", &ItemIcon::checkSpring);
}
