#pragma once
#include <array>

#include "engine/anim/RigBone.h"
#include "engine/core/Math.h"

namespace engine {

// A character pose as changes from the rest pose: each bone's turn in its own rest frame (bones of
// primitive models rest unrotated, so that is the body's frame: +X right, +Y up, +Z forward), and the
// hips' move and squash in their parent's space.
struct RigPose {
    std::array<Quaternion, kRigBoneCount> rotation;
    Vector3 hipsOffset{0.f};  // metres
    Vector3 hipsScale{1.f};

    RigPose() { rotation.fill(IdentityRotation); }
    Quaternion& operator[](RigBone bone) { return rotation[static_cast<size_t>(bone)]; }
    const Quaternion& operator[](RigBone bone) const { return rotation[static_cast<size_t>(bone)]; }
};

}  // namespace engine
