#pragma once

// Adds the game flow's part of the state file (world, room, player, coins, checkpointCount, screens). Runs
// once per engine before the first scene.
void RegisterFlowRuntime();
