#pragma once
#include <functional>
#include <thread>

#include "engine/core/Engine.h"

// Ticks frames of no real duration until `done` holds (completions from other threads arrive at the end
// of a frame), at most `maxFrames`. The virtual clock stands still, so waiting on the network shifts no
// timer of the game. Returns whether `done` came true.
inline bool TickUntil(engine::Engine& engine, const std::function<bool()>& done,
                      long long maxFrames = 50'000'000) {
    for (long long frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        engine.Tick(0.0);
        std::this_thread::yield();
    }
    return done();
}
