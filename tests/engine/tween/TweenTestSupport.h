#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

// What the tween tests share.
namespace tween_test {

// How far a tweened float may be from its expected value.
constexpr float kTolerance = 1e-4f;

// A tween of `value` to `end` over `duration` seconds at a constant rate.
inline engine::Tween LinearTo(float& value, float end, float duration) {
    return engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(engine::Ease::Linear);
}

}  // namespace tween_test
