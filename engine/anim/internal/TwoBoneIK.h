#pragma once
#include "engine/core/Math.h"

namespace engine {

class Transform;

// The shortest rotation that turns direction `from` onto direction `to` (neither needs to be unit).
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

// Turns the chain root → mid → end (upper arm, forearm, hand; or thigh, shin, foot) so that `end`
// reaches `target`, or points at it from as far as the chain reaches. The bend stays on the side the
// chain is bent to; a straight chain bends towards `bendHint` (a world direction: behind for elbows, in
// front for knees). The bones' lengths are their present distances; only rotations change.
void SolveTwoBoneIK(Transform& root, Transform& mid, Transform& end, const Vector3& target,
                    const Vector3& bendHint);

}  // namespace engine
