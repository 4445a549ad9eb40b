#include "engine/resources/EngineTypes.h"

namespace engine {

void RegisterEngineTypes() {
    // The engine modules that bring authored components (colliders, renderers, audio sources) register
    // them here, one call per module, so content names them the same way everywhere.
}

}  // namespace engine
