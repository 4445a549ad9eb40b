#pragma once

namespace engine {

// Mixer volumes are in decibels: 0 dB plays at unity gain, kSilent (-80 dB) and below is silence.
class Decibels {
  public:
    static constexpr float kSilent = -80.f;
    // Mixer groups never amplify past this.
    static constexpr float kMaximum = 20.f;

    // 10^(dB/20); 0 at or below kSilent; NaN reads as silence.
    static float ToLinear(float decibels);
    // 20 log10(gain); kSilent for gains at or below 10^(-80/20).
    static float FromLinear(float gain);
};

}  // namespace engine
