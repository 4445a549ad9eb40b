/*
 * Runs the count as a linear tween from the full time to zero, with Show drawing both the label
 * and the fill at each step. CountDown and StopCountDown both kill the running tween first, so one
 * count at most drives the widget.
 */
#include "game/gui/TimeCounterP.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TimeCounterP::CountDown(float time, std::function<void()> finish) {
    gameObject().SetActive(true);
    tween.Kill();
    // Draws the full time at once, so the widget does not show the previous count's last state
    // until the tween's first step.
    Show(time, time);
    tween = engine::Tweens::Value(time, 0.f, time, [this, time](float value) { Show(value, time); })
                .SetEase(engine::Ease::Linear)
                .SetTarget(this)
                .OnComplete([this, finish = std::move(finish)] {
                    // Hidden before `finish` runs, so a `finish` that starts another count leaves
                    // the widget visible.
                    gameObject().SetActive(false);
                    if (finish) finish();
                });
}

void TimeCounterP::StopCountDown() {
    tween.Kill();
    gameObject().SetActive(false);
}

void TimeCounterP::Show(float value, float time) {
    if (text) {
        text->text = fmt::format("{}s", static_cast<int>(std::ceil(value)));
        // With a count of 10, a value of 3.2 reads "4s" in white and a value of 3 reads "3s" in
        // warningColor.
        text->color = value > kWarningSeconds ? engine::Color{1.f, 1.f, 1.f, 1.f} : warningColor;
    }
    // A value of 3.2 out of 10 fills 0.32; a time of zero or less gives an empty fill instead of a
    // division by zero.
    if (progressImage) progressImage->fillAmount = time > 0.f ? value / time : 0.f;
}

void TimeCounterP::RegisterType() {
    engine::TypeRegistry::Component<TimeCounterP>("TimeCounterP")
        .Field("text", &TimeCounterP::text)
        .Field("warningColor", &TimeCounterP::warningColor)
        .Field("progressImage", &TimeCounterP::progressImage);
}
