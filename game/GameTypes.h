#pragma once

// Registers the data assets, structs and enums of the game's catalogues, rooms, worlds and inventories
// with the content registry. The registry is emptied at every engine shutdown, so this runs once per
// engine, after it starts.
void RegisterGameDataTypes();
