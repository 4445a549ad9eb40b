#pragma once
#include "engine/core/Math.h"

namespace engine {

struct NoiseSettings;

// The offsets a camera shake adds at one moment: a position along the camera's own axes (metres) and
// Euler angles (degrees). Each axis follows its own smooth gradient-noise curve of `time` (in periods:
// the caller advances it by seconds x frequency), within plus or minus its amplitude times the gain.
struct CameraNoise {
    Vector3 position{0.f};
    Vector3 eulerDegrees{0.f};

    static CameraNoise Sample(const NoiseSettings& settings, float time);
};

}  // namespace engine
