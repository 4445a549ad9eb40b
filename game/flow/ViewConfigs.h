#pragma once
#include "engine/core/Math.h"

// The capsule and camera preset of one view (third or first person).
struct ViewConfigs {
    static void RegisterType();

    float PlayerRadius = 0.5f;                  // metres: radius of the player's capsule
    float CameraDistance = 3.f;                 // metres: follow distance of the virtual cameras
    engine::Vector3 CFTLocalPosition{0.f};      // camera-follow target under the rotator
    engine::Vector3 GraphicLocalPosition{0.f};  // character graphic under the player
};
