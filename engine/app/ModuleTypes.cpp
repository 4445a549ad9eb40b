#include "engine/app/ModuleTypes.h"

#include "engine/resources/EngineTypes.h"

namespace engine {

void RegisterModuleTypes() {
    RegisterEngineTypes();
}

}  // namespace engine
