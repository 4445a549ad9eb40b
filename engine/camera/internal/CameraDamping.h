#pragma once
#include "engine/core/Math.h"

namespace engine {

// Exponential catch-up used by the virtual cameras: the share of the remaining gap to close over
// `deltaTime` seconds so that after `dampTime` seconds only 1% of a gap is left. 1 for no damping
// (`dampTime` <= 0), 0 when no time passes.
float CameraDampFraction(float dampTime, float deltaTime);
// `current` moved toward `target`, each world axis with its own damping time.
Vector3 CameraDamp(const Vector3& current, const Vector3& target, const Vector3& dampTime, float deltaTime);

}  // namespace engine
