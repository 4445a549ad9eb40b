#pragma once

// Registers the on-screen controls of the player (movement area, look panel, held buttons, the input
// manager) with their authored fields.
void RegisterPlayerInputTypes();
