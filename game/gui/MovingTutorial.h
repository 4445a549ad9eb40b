#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

// A hand that shows the movement joystick's stroke, over and over, until the player first moves; then it
// is hidden for good. It listens to the game's joystick, so it lives with the game's screens.
class MovingTutorial : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "MovingTutorial"; }

    // Seconds of one pass of the hand along the waypoints (real time: the lesson goes on under a pause).
    float time = 1.5f;
    engine::Ref<engine::Transform> hand;
    // The hand's waypoints, by their local positions.
    std::vector<engine::Ref<engine::Transform>> paths;

    // Hides the tutorial at the first deflection above 0.01 on either axis.
    void OnChangeMovementInput(engine::Vector2 input);

    void Start() override;
    void OnDestroy() override;

  private:
    engine::Subscription moved_;
    engine::Tween pass_;
};
