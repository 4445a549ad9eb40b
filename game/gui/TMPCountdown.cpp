/*
 * Drives a number label with a tween that runs from the full time to zero in that same time, so
 * the tween's value is the seconds left.
 */
#include "game/gui/TMPCountdown.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/render/TextMesh.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void TMPCountdown::CountDown(float time, std::function<void()> finish) {
    tween.Kill();
    // The setter captures a copy of the reference rather than `this`, and tests it at each step in
    // case the label is gone. Rounding up shows 2.1 as 3, and 0 appears only when the value
    // reaches 0.
    const engine::Ref<engine::TextMesh> label = timeText;
    tween = engine::Tweens::Value(time, 0.f, time,
                                  [label](float value) {
                                      if (label)
                                          label->text = fmt::format("{}", static_cast<int>(std::ceil(value)));
                                  })
                .SetEase(engine::Ease::Linear)
                // Gone with the countdown, the count neither writes nor finishes.
                .SetTarget(this)
                .OnComplete(std::move(finish));
}

void TMPCountdown::RegisterType() {
    engine::TypeRegistry::Component<TMPCountdown>("TMPCountdown").Field("timeText", &TMPCountdown::timeText);
}
