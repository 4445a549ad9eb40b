/*
 * Drives a number and a fill from one tween that runs from the full time down to 0.
 */
#include "game/gui/CountDownGroupP.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void CountDownGroupP::CountDown(float time) {
    if (progressImage) progressImage->fillAmount = 1.f;
    // A count still running would go on writing to the same label and fill.
    tween.Kill();
    auto show = [this, time](float value) {
        // With 2.1 seconds left this reads 3, so 0 appears only at the very end.
        if (timeText) timeText->text = fmt::format("{}", static_cast<int>(std::ceil(value)));
        // A time of 0 would divide by zero.
        if (progressImage) progressImage->fillAmount = time > 0.f ? value / time : 0.f;
    };
    show(time);
    tween = engine::Tweens::Value(time, 0.f, time, show).SetEase(engine::Ease::Linear).SetTarget(this);
}

void CountDownGroupP::RegisterType() {
    engine::TypeRegistry::Component<CountDownGroupP>("CountDownGroupP")
        .Field("progressImage", &CountDownGroupP::progressImage)
        .Field("timeText", &CountDownGroupP::timeText);
}
