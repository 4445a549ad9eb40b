#pragma once

namespace engine {

// Registers the UI's components, structs and enums with the TypeRegistry, so screens are authored as
// prefabs. Call once after the engine starts, after RegisterEngineTypes.
void RegisterUiTypes();

}  // namespace engine
