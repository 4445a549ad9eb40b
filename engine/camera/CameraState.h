#pragma once
#include "engine/camera/LensSettings.h"
#include "engine/core/Math.h"

namespace engine {

// One view of the world: where a camera stands, where it looks and through which lens.
struct CameraState {
    Vector3 position{0.f};
    Quaternion rotation = IdentityRotation;
    LensSettings lens;

    // `from` at 0, `to` at 1: positions and lenses straight, rotations the shortest way round.
    static CameraState Lerp(const CameraState& from, const CameraState& to, float t);
};

}  // namespace engine
