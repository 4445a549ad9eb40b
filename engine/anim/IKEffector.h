#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// Where a hand of a FullBodyIK should be, and how much: at weight 0 the hand keeps its animated pose, at
// 1 it reaches the effector (as far as the arm reaches) and turns to its rotation.
struct IKEffector {
    static void RegisterType();

    Ref<Transform> target;  // followed when set; otherwise `position` and `rotation` (world space)
    Vector3 position{0.f};
    Quaternion rotation{1.f, 0.f, 0.f, 0.f};
    float positionWeight = 0.f;  // 0..1
    float rotationWeight = 0.f;  // 0..1
};

}  // namespace engine
