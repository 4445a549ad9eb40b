#pragma once

namespace sdk {

// The haptics library's predefined patterns.
enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

}  // namespace sdk
