/*
 * Carries a change of view to the cameras, the capsule, the graphic and the rig in one pass, with
 * one preset read for all of them. The rig takes its pivot place and pitch limit through
 * ToggleView, the rest is written here.
 */
#include "game/player/camera/PlayerViewSwitch.h"

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "game/flow/GameplayManagerP.h"
#include "game/player/camera/Rotator.h"
#include "game/player/camera/VirtualCameraControllerP.h"

ViewConfigs PlayerViewSwitch::ConfigOf(bool isTps) {
    const GameplayManagerP* gameplay = GameplayManagerP::Ins();
    return gameplay ? gameplay->GetViewConfig(isTps) : ViewConfigs{};
}

void PlayerViewSwitch::Apply(bool isTps, engine::CharacterController* controller, engine::Transform* graphic,
                             Rotator* rotator) {
    VirtualCameraControllerP* cameras = VirtualCameraControllerP::Ins();
    if (cameras) cameras->ToggleCollider(isTps);
    const ViewConfigs config = ConfigOf(isTps);
    if (controller) controller->radius = config.PlayerRadius;
    if (graphic) graphic->SetLocalPosition(config.GraphicLocalPosition);
    // The follow distance depends on the rig's CFT, so without a rig it stays as it was.
    if (!rotator) return;
    rotator->ToggleView(isTps);
    // A bot holding the camera keeps its own distance until the rig refocuses.
    if (cameras && cameras->IsFollowing(rotator->CFT())) cameras->SetFollowDistance(config.CameraDistance);
}
