#pragma once

// The authored fields of the player's movement tuning asset and its ledge-climb settings.
void RegisterPlayerMovementTypes();
