#pragma once
#include "game/flow/ViewConfigs.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine
class Rotator;

// The capsule and camera side of switching between first and third person: collision avoidance only in
// third person, the view's capsule radius, graphic and rig positions, and its follow distance unless a
// bot holds the camera. Showing or hiding the body is the graphic's own part.
class PlayerViewSwitch {
  public:
    // The gameplay manager's preset of the view; the defaults while there is no gameplay manager.
    static ViewConfigs ConfigOf(bool isTps);

    // Any of the parts may be missing; the others still switch.
    static void Apply(bool isTps, engine::CharacterController* controller, engine::Transform* graphic,
                      Rotator* rotator);
};
