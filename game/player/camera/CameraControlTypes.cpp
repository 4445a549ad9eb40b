/*
 * Registers three camera components with the engine's type registry, tying a text name to each
 * type and to the listed members of the first two.
 */
#include "game/player/camera/CameraControlTypes.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "game/player/camera/FollowCameraObjectP.h"
#include "game/player/camera/Rotator.h"
#include "game/player/camera/VirtualCameraControllerP.h"

// Nothing here runs by itself at load: the registrations take place only when this function is
// called.
void RegisterCameraControlTypes() {
    using engine::TypeRegistry;
    // Each field pairs a text key with a member pointer. Renaming a member breaks the build here,
    // but the compiler never compares the key with it, so a key can drift unnoticed.
    TypeRegistry::Component<Rotator>("Rotator")
        .Field("baseRotateStrength", &Rotator::baseRotateStrength)
        .Field("rotateStrengthRange", &Rotator::rotateStrengthRange)
        .Field("rotateSpeed", &Rotator::rotateSpeed)
        .Field("cftUpdateSpeed", &Rotator::cftUpdateSpeed)
        .Field("minAngleX", &Rotator::minAngleX)
        .Field("maxAngleXTPS", &Rotator::maxAngleXTPS)
        .Field("maxAngleXFPS", &Rotator::maxAngleXFPS)
        .Field("cft", &Rotator::cft)
        .Field("normalCftPos", &Rotator::normalCftPos)
        .Field("climbLadderCftPos", &Rotator::climbLadderCftPos)
        .Field("climbCftPos", &Rotator::climbCftPos)
        .Field("climbStep1CftPos", &Rotator::climbStep1CftPos);
    TypeRegistry::Component<VirtualCameraControllerP>("VirtualCameraControllerP")
        .Field("cameras", &VirtualCameraControllerP::cameras)
        .Field("minFOV", &VirtualCameraControllerP::minFOV)
        .Field("maxFOV", &VirtualCameraControllerP::maxFOV)
        .Field("bigShakeMagnitude", &VirtualCameraControllerP::bigShakeMagnitude)
        .Field("smallShakeMagnitude", &VirtualCameraControllerP::smallShakeMagnitude)
        .Field("smallShakeDuration", &VirtualCameraControllerP::smallShakeDuration);
    // Lists no fields of its own and only names engine::Billboard as its base.
    TypeRegistry::Component<FollowCameraObjectP>("FollowCameraObjectP").Base<engine::Billboard>();
}
