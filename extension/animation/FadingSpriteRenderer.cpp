/*
 * Blinks a sprite with a looping sequence of two alpha tweens, up to fadeFull and back to fade.
 * The sequence carries the instance id, by which Play and Stop kill a running blink without
 * keeping a handle.
 */
#include "extension/animation/FadingSpriteRenderer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace VornExtension::Animation {

void FadingSpriteRenderer::Play() {
    engine::Tweens::Kill(GetInstanceID());
    // Sets the bottom of the blink before the rise begins: with the defaults, alpha goes from 0.5
    // to 1 in one second and back in another.
    SetAlpha(fade);
    const engine::Ref<engine::SpriteRenderer> sprite = mainSR;
    if (!sprite) return;
    // The accessors hold their own Ref, so a running blink stays on its sprite even if mainSR is
    // reassigned.
    auto get = [sprite] { return sprite ? sprite->color : engine::Color(); };
    auto set = [sprite](engine::Color color) {
        if (sprite) sprite->color = color;
    };
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Fade(get, set, fadeFull, timeDo).SetEase(engine::Ease::InOutSine))
        .Append(engine::Tweens::Fade(get, set, fade, timeDo2).SetEase(engine::Ease::InOutSine))
        .SetLoops(loop)
        .SetId(GetInstanceID())
        .SetUpdate(true)
        .SetTarget(this);
}

void FadingSpriteRenderer::Stop() {
    engine::Tweens::Kill(GetInstanceID());
    SetAlpha(fadeFull);
}

void FadingSpriteRenderer::SetAlpha(float alpha) {
    if (mainSR) mainSR->color.a = alpha;
}

void FadingSpriteRenderer::RegisterType() {
    engine::TypeRegistry::Component<FadingSpriteRenderer>("FadingSpriteRenderer")
        .Base<LoopingAnim>()
        .Field("mainSR", &FadingSpriteRenderer::mainSR)
        .Field("timeDo", &FadingSpriteRenderer::timeDo)
        .Field("timeDo2", &FadingSpriteRenderer::timeDo2)
        .Field("fadeFull", &FadingSpriteRenderer::fadeFull)
        .Field("fade", &FadingSpriteRenderer::fade)
        .Field("loop", &FadingSpriteRenderer::loop);
}

}  // namespace VornExtension::Animation
