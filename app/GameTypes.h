#pragma once

// Registers the content types of the layers above the engine (the foundation library, then the game).
// The executable and the content validator both call it, after the engine's own registration.
void RegisterGameTypes();
