/*
 * Converts between decibels and linear gain: 20 dB and above give 10, 0 dB gives 1. The negated
 * comparisons also send NaN to silence.
 */
#include "engine/audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Decibels::ToLinear(float decibels) {
    if (!(decibels > kSilent)) return 0.f;
    return std::pow(10.f, std::min(decibels, kMaximum) / 20.f);
}

float Decibels::FromLinear(float gain) {
    if (!(gain > 0.f)) return kSilent;
    return std::max(kSilent, 20.f * std::log10(gain));
}

}  // namespace engine
