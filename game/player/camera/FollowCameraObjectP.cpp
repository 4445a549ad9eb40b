/*
 * Registers the component with the billboard as its base and no fields of its own.
 */
#include "game/player/camera/FollowCameraObjectP.h"

#include "engine/resources/TypeRegistry.h"

void FollowCameraObjectP::RegisterType() {
    engine::TypeRegistry::Component<FollowCameraObjectP>("FollowCameraObjectP").Base<engine::Billboard>();
}
