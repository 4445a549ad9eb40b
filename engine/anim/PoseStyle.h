#pragma once

namespace engine {

// How big a character rig's procedural poses are. Angles in degrees, lengths in metres.
struct PoseStyle {
    static void RegisterType();

    float strideAngle = 35.f;     // each leg's swing forward and back at full gait
    float kneeBend = 45.f;        // the knee's fold as its leg swings forward, at full gait
    float armSwingAngle = 30.f;   // the arms' swing against the legs, at full gait
    float bobHeight = 0.04f;      // the hips' dip at full stride
    float landingSquash = 0.15f;  // fraction the hips squash at the depth of a landing (hard: twice)
    float deathDrop = 0.8f;       // fraction of their rest height the hips sink as the body falls over
};

}  // namespace engine
