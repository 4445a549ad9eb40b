#pragma once

// Registers the components and assets of the game flow and the player (managers, checkpoints, gates,
// configs) with the content registry. Runs once per engine, after the engine's and the data types.
void RegisterGameFlowTypes();
