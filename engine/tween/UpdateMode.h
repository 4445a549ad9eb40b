#pragma once

namespace engine {

// The clock that drives a tween. Game: scaled game time, frozen at time scale 0. Real: unscaled time, so
// screens animate while the game is paused. Physics: advanced in each fixed step by the fixed step.
enum class UpdateMode { Game, Real, Physics };

}  // namespace engine
