#include "engine/app/ModuleTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/resources/EngineTypes.h"

namespace engine {

void RegisterModuleTypes() {
    RegisterEngineTypes();
    RegisterNavTypes();
    RegisterAudioTypes();
}

}  // namespace engine
