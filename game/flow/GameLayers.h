#pragma once

// The game's physics layers, beside the engine's own (0..5). Content names them by number ("layer": 9),
// casts by mask, so the numbers here and in content/ must agree.
struct GameLayers {
    // The player's capsule.
    static constexpr int Player = 8;
    // Ladders: the only thing the player's ladder ray looks for, so a plain wall is never climbed as one.
    static constexpr int Ladder = 9;
};

// Names the game's layers. The names are reset at engine shutdown, so this runs once per engine, after it
// starts, before any content is read.
void RegisterGameLayers();
