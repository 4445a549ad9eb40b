#include "engine/camera/internal/CameraNoise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/camera/NoiseSettings.h"

namespace engine {

namespace {

// A fixed pseudo-random slope in [-1, 1] for each lattice point, the same in every run.
float Slope(int32_t point) {
    uint32_t h = static_cast<uint32_t>(point) * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    h *= 0xC2B2AE3Du;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.f;
}

// One-dimensional gradient noise scaled to [-1, 1]: smooth, zero at whole numbers.
float GradientNoise(float x) {
    const float cell = std::floor(x);
    const float f = x - cell;
    const auto point = static_cast<int32_t>(cell);
    const float a = Slope(point) * f;
    const float b = Slope(point + 1) * (f - 1.f);
    const float fade = f * f * f * (f * (f * 6.f - 15.f) + 10.f);
    // Unscaled, the curve stays within half a unit.
    return std::clamp(2.f * (a + fade * (b - a)), -1.f, 1.f);
}

// Far-apart stretches of the one curve, so the six axes move independently.
constexpr float kChannelSpacing = 97.31f;

}  // namespace

CameraNoise CameraNoise::Sample(const NoiseSettings& settings, float time) {
    CameraNoise noise;
    if (settings.AmplitudeGain == 0.f) return noise;
    for (int axis = 0; axis < 3; ++axis) {
        const float positionTime = time + kChannelSpacing * static_cast<float>(axis + 1);
        const float rotationTime = time + kChannelSpacing * static_cast<float>(axis + 4);
        noise.position[axis] =
            GradientNoise(positionTime) * settings.PositionAmplitude[axis] * settings.AmplitudeGain;
        noise.eulerDegrees[axis] =
            GradientNoise(rotationTime) * settings.RotationAmplitude[axis] * settings.AmplitudeGain;
    }
    return noise;
}

}  // namespace engine
