/*
 * Starts a screen's animations together and counts down their reports; the last one turns input
 * back on and calls the caller's finish. PlayAnim works on the animations and canvas group that
 * Awake collected. Each play takes a new number from playing_, and a report carrying an older
 * number is dropped.
 */
#include "extension/animation/GUIAnim.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "extension/animation/BaseGraphicAnim.h"

namespace VornExtension::Animation {

void GUIAnim::Awake() {
    anims.clear();
    // Inactive parts too: a part shown later still animates with the screen.
    for (BaseGraphicAnim* anim : gameObject().GetComponentsInChildren<BaseGraphicAnim>(true))
        if (anim->ControlByGUIAnim && std::ranges::find(anims, anim) == anims.end()) anims.emplace_back(anim);
    group = gameObject().GetComponent<engine::CanvasGroup>();
}

bool GUIAnim::NeedPlayAnim(GraphicState state) const {
    if (state == GraphicState::Visible && skipOpenAnim) return false;
    if (state == GraphicState::Hidden && skipCloseAnim) return false;
    return std::ranges::any_of(anims, [](const engine::Ref<BaseGraphicAnim>& anim) { return bool(anim); });
}

void GUIAnim::PlayAnim(GraphicState state, std::function<void()> finish) {
    const unsigned play = ++playing_;
    if (!NeedPlayAnim(state)) {
        remaining_ = 0;
        for (const engine::Ref<BaseGraphicAnim>& anim : anims)
            if (anim) anim->SetState(state);
        if (group) group->interactable = true;
        if (finish) finish();
        return;
    }
    // Iterates over a copy, because a finish can run inside the loop below and the caller's code
    // may then change anims.
    const std::vector<engine::Ref<BaseGraphicAnim>> playing = anims;
    // Counted before anything starts: of three animations, one that reports at once takes the
    // count from 3 to 2, not to the end of the play.
    remaining_ =
        static_cast<int>(std::ranges::count_if(playing, [](const auto& anim) { return bool(anim); }));
    if (group) group->interactable = animatingInteractable;
    auto shared = std::make_shared<std::function<void()>>(std::move(finish));
    for (const engine::Ref<BaseGraphicAnim>& anim : playing) {
        if (!anim) continue;
        anim->KillAnimation();
        anim->PlayAnimation(state, [this, play, shared, self = engine::Ref<GUIAnim>(this)] {
            // The play number is compared before the decrement, so a late report from an older
            // play cannot shorten the newer play's count.
            if (!self || play != playing_ || --remaining_ > 0) return;
            // Set before finish runs, so that whatever finish does to the flag, such as starting
            // another play, is not overwritten.
            if (group) group->interactable = true;
            if (*shared) (*shared)();
        });
    }
}

void GUIAnim::RegisterType() {
    engine::TypeRegistry::Component<GUIAnim>("GUIAnim")
        .Field("animatingInteractable", &GUIAnim::animatingInteractable)
        .Field("skipOpenAnim", &GUIAnim::skipOpenAnim)
        .Field("skipCloseAnim", &GUIAnim::skipCloseAnim);
}

}  // namespace VornExtension::Animation
