#pragma once
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

// Runs frames until the game clock reaches `seconds` (at time scale 1), in steps the engine does not clamp.
inline void AdvanceGameTimeTo(engine::Engine& engine, double seconds) {
    constexpr double kStep = 0.25;
    while (engine::Time::Internal().gameTime + 1e-9 < seconds)
        engine.Tick(std::min(kStep, seconds - engine::Time::Internal().gameTime));
}
