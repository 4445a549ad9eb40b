#pragma once

// The input-script actions that work the player's controls: "move" holds a movement input, "look"
// drags the view once, "jump" presses the jump button once.
void RegisterPlayerRuntime();
