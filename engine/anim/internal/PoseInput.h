#pragma once

namespace engine {

// What a procedural pose is computed from.
struct PoseInput {
    double normalizedTime = 0;  // of the state shown (loops counted)
    float gait = 0.f;           // 0 standing to 1 full run, from the rig's speed parameter
    float clock = 0.f;          // seconds the rig has run, for motion that goes on whatever plays
};

}  // namespace engine
