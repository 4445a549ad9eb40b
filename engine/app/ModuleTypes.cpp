#include "engine/app/ModuleTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/EngineTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterModuleTypes() {
    RegisterEngineTypes();
    RegisterTweenTypes();
    RegisterPhysicsTypes();
    RegisterNavTypes();
    RegisterAudioTypes();
    RegisterRenderTypes();
    RegisterCameraTypes();
    RegisterAnimTypes();
    RegisterUiTypes();
}

}  // namespace engine
