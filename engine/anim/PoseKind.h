#pragma once
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace engine {

// The procedural poses a character rig can show. The rig maps its animator's state names to these.
enum class PoseKind {
    Idle,         // standing, breathing
    Locomotion,   // idle blended into a walk/run cycle by the speed parameter
    Falling,      // arms thrown up, legs apart
    Climb,        // hands reaching up in turn (ladders and ledges)
    Attack,       // a swing of the right arm
    Click,        // a press with the right hand
    Open,         // both hands pulling
    UseItem,      // the right hand held out
    Dead,         // falling over backwards and lying
    Landing,      // a short squash
    HardLanding,  // a deep squash
};

void RegisterPoseKind();

// Every pose with the name content uses ("Locomotion", "HardLanding").
std::span<const std::pair<std::string_view, PoseKind>> PoseKindNames();
// By the names content uses; none for any other name.
std::optional<PoseKind> PoseKindFromName(std::string_view name);

}  // namespace engine
