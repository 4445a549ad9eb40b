/*
 * Runs a curtain transition as one coroutine: fade in, hold, fade out, with a callback at each
 * turn. ShowTransition replaces the routine in running_; the routine paces itself with real-time
 * waits while FadeCurtain moves the alpha in a separate tween, fade_, so the two are tied only by
 * their durations. Start hides the curtain until the first transition. With no curtain set, the
 * waits and callbacks still run in the same order.
 */
#include "extension/gui/TransitionGUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace VornExtension::GUI {

void TransitionGUI::Start() {
    if (curtain) curtain->gameObject().SetActive(false);
}

void TransitionGUI::ShowTransition(std::function<void()> onEndClose, std::function<void()> onStartOpen,
                                   std::function<void()> finish) {
    // A replaced transition does not reach its remaining callbacks: stopped while the curtain is
    // closing, it runs none of the three.
    StopRoutine(running_);
    running_ = StartRoutine(Transition(std::move(onEndClose), std::move(onStartOpen), std::move(finish)));
}

void TransitionGUI::FadeCurtain(float alpha) {
    // Killed first so that the closing and opening fades do not both write the colour.
    fade_.Kill();
    if (!curtain) return;
    // Both lambdas hold their own copy of the curtain reference and test it at each call, because
    // the image may go away while the fade runs.
    fade_ = engine::Tweens::Fade([image = curtain] { return image ? image->color : engine::Color{}; },
                                 [image = curtain](engine::Color color) {
                                     if (image) image->color = color;
                                 },
                                 alpha, timeOpen)
                .SetEase(engine::Ease::InOutSine)
                .SetUpdate(true)
                .SetTarget(this);
}

// With the default times, onEndClose runs at 0.5 s, onStartOpen at 0.5 + 0.3 = 0.8 s and finish at
// 0.8 + 0.5 = 1.3 s.
engine::Routine TransitionGUI::Transition(std::function<void()> onEndClose, std::function<void()> onStartOpen,
                                          std::function<void()> finish) {
    IsShowing = true;
    if (curtain) {
        // The curtain blocks touches from its first, still transparent frame, and lets them
        // through again as soon as it begins to open.
        curtain->raycastTarget = true;
        curtain->gameObject().SetActive(true);
        curtain->color.a = 0.f;
    }
    FadeCurtain(1.f);
    co_await engine::WaitForSecondsRealtime{timeOpen};
    if (onEndClose) onEndClose();
    co_await engine::WaitForSecondsRealtime{timeWait};
    if (onStartOpen) onStartOpen();
    if (curtain) curtain->raycastTarget = false;
    FadeCurtain(0.f);
    co_await engine::WaitForSecondsRealtime{timeClose};
    if (curtain) curtain->gameObject().SetActive(false);
    // Cleared before finish runs, so code that checks it there finds the transition over.
    IsShowing = false;
    if (finish) finish();
}

void TransitionGUI::RegisterType() {
    engine::TypeRegistry::Component<TransitionGUI>("TransitionGUI")
        .Field("timeOpen", &TransitionGUI::timeOpen)
        .Field("timeWait", &TransitionGUI::timeWait)
        .Field("timeClose", &TransitionGUI::timeClose)
        .Field("curtain", &TransitionGUI::curtain);
}

}  // namespace VornExtension::GUI
