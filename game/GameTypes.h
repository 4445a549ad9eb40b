#pragma once

// Registers the content types of the game and of the layer below it (the foundation library), and names
// the game's physics layers. The registry is emptied at every engine shutdown, so this runs once per
// engine, after the engine's own types: the executable, the content validator and every test fixture
// that reads the game's content call it.
void RegisterGameTypes();
