#pragma once

// Registers the player's trigger components and the cast settings with the content registry. Runs once
// per engine, after the game flow types (the manager refers to the PlayerP).
void RegisterPlayerTriggerTypes();
