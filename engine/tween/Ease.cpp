/*
 * Turns linear progress into eased progress, and easing curves into names and back. EaseValue pins
 * both end points, then evaluates a closed formula that depends on nothing but its arguments; the
 * power and bounce families share helpers that mirror one base shape into the other forms. One
 * constant table serves both name lookups. A new curve needs a case in the switch and a row in the
 * table: without them it eases linearly and is named "Linear".
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// As a cubic coefficient this takes the Back curves about 10% outside 0..1.
constexpr float kBack = 1.70158f;
// InOutBack halves each side's height, so it needs a larger coefficient to keep the overshoot near
// 10%.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal curvature, each moved sideways and up so that neighbours meet at 1.
// Since n is d squared, t = 1/d gives exactly 1, and the second arc starts there at 0.25 + 0.75 =
// 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InPower(float t, int power) {
    float v = 1.f;
    for (int i = 0; i < power; ++i)
        v *= t;
    return v;
}
// The in curve turned half a circle: with power 2, t = 0.5 gives 1 - 0.25 = 0.75.
float OutPower(float t, int power) {
    return 1.f - InPower(1.f - t, power);
}
float InOutPower(float t, int power) {
    return t < 0.5f ? InPower(2.f * t, power) / 2.f : 1.f - InPower(2.f - 2.f * t, power) / 2.f;
}

// The size is written out and has to grow with the enum; too few rows would still compile and
// leave blank entries at the end.
constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

float EaseValue(Ease ease, float t) {
    // The end points are exact for every curve, so a finished tween lands on its end value.
    if (t <= 0.f) return 0.f;
    // The circular curves also rely on this range: beyond it their square roots would get negative
    // arguments.
    if (t >= 1.f) return 1.f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.f) / 2.f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        // The formula alone would start at 2^-10, about 0.001, rather than 0; the early return
        // above hides that small step.
        case Ease::InExpo:
            return std::pow(2.f, 10.f * t - 10.f);
        case Ease::OutExpo:
            return 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f
                            : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        case Ease::InCirc:
            return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                            : (std::sqrt(1.f - (-2.f * t + 2.f) * (-2.f * t + 2.f)) + 1.f) / 2.f;
        case Ease::InBack:
            return (kBack + 1.f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0, measured back from the end. At t = 0.5 the result is about
            // 1.088, already past the target.
            const float u = t - 1.f;
            return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            const float u = 2.f * t;
            return t < 0.5f
                       ? u * u * ((kBackInOut + 1.f) * u - kBackInOut) / 2.f
                       : ((u - 2.f) * (u - 2.f) * ((kBackInOut + 1.f) * (u - 2.f) + kBackInOut) + 2.f) / 2.f;
        }
        // The sine has a period of 0.3 in t, and its phase puts it at -1 when t = 1, so the curve
        // arrives at exactly 1.
        case Ease::InElastic:
            return -std::pow(2.f, 10.f * t - 10.f) * std::sin((10.f * t - 10.75f) * (2.f * kPi / 3.f));
        case Ease::OutElastic:
            return std::pow(2.f, -10.f * t) * std::sin((10.f * t - 0.75f) * (2.f * kPi / 3.f)) + 1.f;
        case Ease::InOutElastic: {
            // Gives the sine a period of 0.225 in t; with the 11.125 shift it is -1 at t = 0.5,
            // where both halves therefore meet at 0.5.
            constexpr float c = 2.f * kPi / 4.5f;
            return t < 0.5f
                       ? -(std::pow(2.f, 20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * c)) / 2.f
                       : std::pow(2.f, -20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * c) / 2.f + 1.f;
        }
        case Ease::InBounce:
            return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // At t = 0.25 this is (1 - OutBounce(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : kNames)
        if (value == ease) return name;
    return "Linear";
}

// The match is exact and case-sensitive; an unknown name gives nullopt, so the caller chooses the
// fallback.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [value, known] : kNames)
        if (known == name) return value;
    return std::nullopt;
}

void RegisterEase() {
    TypeRegistry::Enum("Ease", Ease::InOutBounce, &EaseName);
}

}  // namespace engine
