/*
 * Fills the loading bar and closes the screen once the bar has ended and the extra condition
 * holds. Opening starts a long fill and, beside it, a routine that swaps in a short fill when the
 * start-up services finish early. Both fills end in EndLoad, which starts the closing routine
 * once.
 */
#include "game/gui/LoadingGUI.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/flow/Services.h"

void LoadingGUI::Open() {
    BaseGUI::Open();
    StartLoad();
}

LoadingGUI& LoadingGUI::SetWait(std::function<bool()> wait) {
    // Call this before the bar ends: the closing routine closes at once if it finds no condition
    // set.
    needWait = true;
    Wait = std::move(wait);
    return *this;
}

void LoadingGUI::StartLoad() {
    if (loadImage) loadImage->fillAmount = 0.f;
    const float time = Services::AppOpenAllowance() + 1.f;
    engine::Log::Info(fmt::format("Load in {}s.", time));
    Load(time, 1.f, [this] { WaitEndLoad(); });
    StartRoutine(WatchEarlyEnd());
}

void LoadingGUI::Load(float time, float amount, std::function<void()> finish) {
    loadTween.Kill();
    const engine::Ref<engine::Image> bar = loadImage;
    // Starting from the current fill keeps the bar from jumping back. If the long fill stands at
    // 0.4 when the short one takes over, the remaining 0.6 is covered in endLoadTime.
    const float from = bar ? bar->fillAmount : 0.f;
    loadTween = engine::Tweens::Value(from, amount, time,
                                      [bar](float fill) {
                                          if (bar) bar->fillAmount = fill;
                                      })
                    .SetEase(engine::Ease::Linear)
                    .SetUpdate(true)
                    .SetTarget(this)
                    .OnComplete(std::move(finish));
}

bool LoadingGUI::CheckEnd() const {
    return Services::IsAppOpenPhaseOver() && (!waitFirebase || Services::IsRemoteFetched());
}

void LoadingGUI::WaitEndLoad() {
    EndLoad();
}

void LoadingGUI::EndLoad() {
    // The long fill and the short one may both end: the screen closes once.
    if (loadEnded) return;
    loadEnded = true;
    StartRoutine(CloseWhenReady());
}

engine::Routine LoadingGUI::WatchEarlyEnd() {
    while (!CheckEnd())
        co_await engine::NextFrame{};
    // If the long fill ended first, the screen is already closing and needs no second fill.
    if (!loadEnded) Load(endLoadTime, 1.f, [this] { EndLoad(); });
}

engine::Routine LoadingGUI::CloseWhenReady() {
    // A set flag with an empty function does not hold the screen; otherwise the condition is asked
    // once a frame.
    while (needWait && Wait && !Wait())
        co_await engine::NextFrame{};
    Services::ShowBanner();
    Close();
}

void LoadingGUI::RegisterType() {
    engine::TypeRegistry::Component<LoadingGUI>("LoadingGUI")
        .Base<VornExtension::GUI::BaseGUI>()
        .Field("loadImage", &LoadingGUI::loadImage)
        .Field("endLoadTime", &LoadingGUI::endLoadTime)
        .Field("waitFirebase", &LoadingGUI::waitFirebase)
        .Field("needWait", &LoadingGUI::needWait)
        .Field("loadEnded", &LoadingGUI::loadEnded);
}
