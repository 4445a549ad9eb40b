/*
 * Describes the camera components, and the settings structs that VirtualCamera holds, to the
 * TypeRegistry. Each chain opens an entry under a type name and then ties field names to member
 * pointers.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

void RegisterCameraTypes() {
    // The strings are what content refers to, apart from the C++ names: a member can be renamed
    // freely while its string stays the same.
    TypeRegistry::Struct<LensSettings>("LensSettings")
        .Field("FieldOfView", &LensSettings::FieldOfView)
        .Field("NearClipPlane", &LensSettings::NearClipPlane)
        .Field("FarClipPlane", &LensSettings::FarClipPlane);
    TypeRegistry::Struct<NoiseSettings>("NoiseSettings")
        .Field("AmplitudeGain", &NoiseSettings::AmplitudeGain)
        .Field("FrequencyGain", &NoiseSettings::FrequencyGain)
        .Field("PositionAmplitude", &NoiseSettings::PositionAmplitude)
        .Field("RotationAmplitude", &NoiseSettings::RotationAmplitude)
        .Field("Frequency", &NoiseSettings::Frequency);
    // VirtualCamera::RegisterType, LensSettings::RegisterType and NoiseSettings::RegisterType
    // spell out the same lists as here, so a field added in one place is absent from the other
    // until it is added there too.
    TypeRegistry::Component<VirtualCamera>("VirtualCamera")
        .Field("Follow", &VirtualCamera::Follow)
        .Field("LookAt", &VirtualCamera::LookAt)
        .Field("priority", &VirtualCamera::priority)
        .Field("cameraDistance", &VirtualCamera::cameraDistance)
        .Field("shoulderOffset", &VirtualCamera::shoulderOffset)
        .Field("damping", &VirtualCamera::damping)
        .Field("lens", &VirtualCamera::lens)
        .Field("noise", &VirtualCamera::noise);
    TypeRegistry::Component<CameraCollider>("CameraCollider")
        .Field("collideAgainst", &CameraCollider::collideAgainst)
        .Field("ignoreTag", &CameraCollider::ignoreTag)
        .Field("cameraRadius", &CameraCollider::cameraRadius)
        .Field("minimumDistanceFromTarget", &CameraCollider::minimumDistanceFromTarget)
        .Field("damping", &CameraCollider::damping);
    TypeRegistry::Component<CameraBrain>("CameraBrain")
        .Field("defaultBlend", &CameraBrain::defaultBlend)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

}  // namespace engine
