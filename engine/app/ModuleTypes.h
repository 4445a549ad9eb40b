#pragma once

namespace engine {

// Registers the content types of every engine module (components, assets, structs, enums), each of which
// registers its own fields beside its class, and the loaders of PNG and WAV files: the engine's one list.
// The game's executable, the content validator and the test fixtures call it once per engine.
void RegisterModuleTypes();

}  // namespace engine
