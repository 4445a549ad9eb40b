#pragma once

// The input-script actions that work the player's controls: "move" holds a movement input, "look"
// drags the view once, "jump" presses the jump button once, "hold" keeps a finger on an on-screen button
// (Jump, Up, Down) for a number of frames.
void RegisterPlayerRuntime();
