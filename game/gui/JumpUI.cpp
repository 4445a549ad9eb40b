/*
 * Shows the jumps left and a ring that drains after a jump. Start subscribes to the player's
 * static events; from then on a count event rewrites the text and a jump event restarts the ring,
 * and neither path touches the other's state.
 */
#include "game/gui/JumpUI.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameplayManagerP.h"
#include "game/player/PlayerP.h"

void JumpUI::Start() {
    if (reloadImage) reloadImage->gameObject().SetActive(false);
    jumpCountChanged = PlayerP::OnUpdateJumpCount.Add([this](int count) { OnChangeJumpCount(count); });
    jumped = PlayerP::OnJump.Add([this] { OnJump(); });
}

void JumpUI::OnChangeJumpCount(int count) {
    if (!jumpText) return;
    const PlayerP* player = GameplayManagerP::Ins() ? GameplayManagerP::Ins()->Player() : nullptr;
    // With no manager or player the maximum falls back to 1, which hides the counter below. With a
    // maximum of 2 and one jump made, the text reads "x1".
    const int maxJumps = player ? player->MaxJumpCount() : 1;
    jumpText->text = fmt::format("x{}", maxJumps - count);
    jumpText->gameObject().SetActive(maxJumps > 1);
}

void JumpUI::OnJump() {
    Reload();
}

void JumpUI::Reload() {
    isReloading = true;
    // A jump made before the ring is empty restarts it from full; without the kill two tweens
    // would write the same fill.
    tween.Kill();
    if (reloadImage) {
        reloadImage->fillAmount = 1.f;
        reloadImage->gameObject().SetActive(true);
    }
    const engine::Ref<engine::Image> ring = reloadImage;
    tween = engine::Tweens::Value(1.f, 0.f, reloadTime,
                                  [ring](float fill) {
                                      if (ring) ring->fillAmount = fill;
                                  })
                .SetEase(engine::Ease::Linear)
                .SetTarget(this)
                .OnComplete([this] {
                    isReloading = false;
                    if (reloadImage) reloadImage->gameObject().SetActive(false);
                });
}

void JumpUI::RegisterType() {
    engine::TypeRegistry::Component<JumpUI>("JumpUI")
        .Field("jumpText", &JumpUI::jumpText)
        .Field("reloadImage", &JumpUI::reloadImage)
        .Field("reloadTime", &JumpUI::reloadTime)
        .Field("isReloading", &JumpUI::isReloading);
}
