#pragma once

namespace engine {

// Registers the content types of every engine module (components, assets, loaders). The one place a new
// module adds its registration; the executable and the content validator both call it.
void RegisterModuleTypes();

}  // namespace engine
