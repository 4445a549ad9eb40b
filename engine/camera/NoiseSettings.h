#pragma once
#include "engine/core/Math.h"

namespace engine {

// A smooth random shake of a virtual camera (gradient noise per axis). The gains are what the game turns
// at run time; the amplitudes and the frequency are the shape of the shake at gains of 1.
struct NoiseSettings {
    static void RegisterType();

    float AmplitudeGain = 0.f;  // 0 keeps the camera still
    float FrequencyGain = 1.f;
    Vector3 PositionAmplitude{0.1f};  // metres along the camera's own axes, at gain 1
    Vector3 RotationAmplitude{1.f};   // degrees of pitch, yaw and roll, at gain 1
    float Frequency = 3.f;            // shakes per second, at gain 1
};

}  // namespace engine
