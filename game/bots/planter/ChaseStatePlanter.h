#pragma once
#include "engine/core/Ref.h"
#include "game/bots/framework/BaseState.h"

class PlanterBot;
class PlayerP;

// Awake for good: a shot every timeExplode seconds while the player is free to move, the reach test in
// between. There is no way back to idle.
class ChaseStatePlanter : public BaseState<PlanterBot> {
  public:
    // The player taken on entering.
    engine::Ref<PlayerP> chasePlayer;
    // Game time of the last shot.
    float timeStart = 0.f;

    void Enter() override;
    void HandleLogic() override;
};
