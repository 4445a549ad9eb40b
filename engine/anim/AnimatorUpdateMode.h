#pragma once

namespace engine {

// The clock an animator runs on. Normal: game time, so a paused game (time scale 0) freezes it.
// UnscaledTime: real time, for models on screens that animate while the game is paused.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

void RegisterAnimatorUpdateMode();

}  // namespace engine
