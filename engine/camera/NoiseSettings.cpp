/*
 * Ties the noise field names to their members in the TypeRegistry, so the gains, amplitudes and
 * frequency can be reached by name, as in RegisterCameraTypes.
 */
#include "engine/camera/NoiseSettings.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void NoiseSettings::RegisterType() {
    TypeRegistry::Struct<NoiseSettings>("NoiseSettings")
        .Field("AmplitudeGain", &NoiseSettings::AmplitudeGain)
        .Field("FrequencyGain", &NoiseSettings::FrequencyGain)
        .Field("PositionAmplitude", &NoiseSettings::PositionAmplitude)
        .Field("RotationAmplitude", &NoiseSettings::RotationAmplitude)
        .Field("Frequency", &NoiseSettings::Frequency);
}

}  // namespace engine
