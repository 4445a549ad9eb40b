#pragma once
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

// The standard easing set. Back eases overshoot by 1.70158; elastic and bounce follow the usual curves.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The easing a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// A custom easing curve: progress 0..1 in, eased progress out (0 at 0 and 1 at 1; may overshoot).
using EaseCurve = std::function<float(float)>;

// Eased progress of `ease` at progress `t` (0..1).
float EaseValue(Ease ease, float t);

// The enumerator's name ("OutBack"), and back; for authored content.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

void RegisterEase();

}  // namespace engine
