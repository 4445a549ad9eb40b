/*
 * Runs a routine that tweens the colour to each entry of colors in turn and starts over after the
 * last. Awake picks the component whose colour is read and written. The tweens carry a group name
 * built from the instance id, so Stop can end the current one by name and the routine by its
 * handle.
 */
#include "extension/animation/ColoringAnim.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace VornExtension::Animation {

std::string ColoringAnim::TweenGroup() const {
    return "ColoringAnim" + std::to_string(GetInstanceID());
}

void ColoringAnim::Awake() {
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>())
        spriteRenderer = engine::Ref<engine::SpriteRenderer>(sprite);
    else if (auto* found = gameObject().GetComponent<engine::Image>())
        image = engine::Ref<engine::Image>(found);
}

void ColoringAnim::Play() {
    Stop();
    routine_ = StartRoutine(Cycle());
}

void ColoringAnim::Stop() {
    // Both halves must end: with only the tween killed, the routine would see it inactive and
    // start the next colour.
    engine::Tweens::Kill(TweenGroup());
    StopRoutine(routine_);
}

engine::Routine ColoringAnim::Cycle() {
    const std::string group = TweenGroup();
    while (true) {
        for (const engine::Color target : colors) {
            const engine::Tween tween =
                engine::Tweens::To([this] { return GetColor(); },
                                   [this](engine::Color color) { SetColor(color); }, target, timeDo)
                    .SetEase(engine::Ease::Linear)
                    .SetId(group)
                    .SetTarget(this);
            // Holds the routine until this tween ends, so two colours never compete.
            co_await engine::WaitWhile{[tween] { return tween.IsActive(); }};
        }
        // When colors is empty the loop above never suspends, and this wait keeps the routine from
        // spinning within one frame.
        co_await engine::NextFrame{};
    }
}

engine::Color ColoringAnim::GetColor() const {
    if (spriteRenderer) return spriteRenderer->color;
    if (image) return image->color;
    return engine::Color();
}

void ColoringAnim::SetColor(engine::Color color) {
    if (spriteRenderer)
        spriteRenderer->color = color;
    else if (image)
        image->color = color;
}

void ColoringAnim::RegisterType() {
    engine::TypeRegistry::Component<ColoringAnim>("ColoringAnim")
        .Base<LoopingAnim>()
        .Field("timeDo", &ColoringAnim::timeDo)
        .Field("colors", &ColoringAnim::colors)
        .Field("ease", &ColoringAnim::ease);
}

}  // namespace VornExtension::Animation
