#pragma once
#include "engine/physics/Physics.h"
#include "engine/tween/Ease.h"

// Ledge-climb settings of the player: where the hands probe for a ledge and how the pull-up goes.
// Metres, degrees and seconds.
struct ClimbConfig {
    static void RegisterType();

    // Physics layer mask of climbable surfaces and of obstacles above them.
    int Layer = static_cast<int>(engine::Physics::DefaultRaycastLayers.value);
    // Above the player's position, where the downward hand probes start.
    float RaycastHeight = 2.f;
    // Beyond the capsule's radius, forward.
    float RaycastZ = 0.3f;
    // Kept well below RaycastHeight, so the floor in front of a walking character is no ledge.
    float RaycastDistance = 0.8f;
    float RaycastRadius = 0.1f;
    float HandDistance = 0.25f;
    float ClimbStep = 0.6f;
    float BeginOffset = 1.6f;
    // Seconds of the pull-up over the edge.
    float TimeDo = 0.6f;
    // Steepest surface, from horizontal, that still counts as a ledge top under each hand.
    float AngleThreshold = 40.f;
    // Easing of the pull-up: quick over the edge, settling on the top.
    engine::Ease DoEase = engine::Ease::OutQuad;
};
