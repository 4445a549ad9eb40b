#pragma once

namespace engine {

// Registers every engine type that content can name (components, assets, structs, enums) with the
// TypeRegistry, and the engine's loaders for non-JSON content. Call once after the engine starts and
// before content loads; the layers above have their own function, called after this one.
void RegisterEngineTypes();

}  // namespace engine
