#pragma once
#include "engine/core/Ref.h"
#include "game/bots/framework/BaseState.h"

class PlayerP;
class TentacleBot;

// Awake while the player is in the zone: strikes now and then, kills within reach on every other tick.
class ChaseStateTentacle : public BaseState<TentacleBot> {
  public:
    // The player taken on entering.
    engine::Ref<PlayerP> chasePlayer;
    // Game time of the last strike (its warning, then its slam).
    float timeStart = 0.f;

    void Enter() override;
    void HandleLogic() override;

  private:
    // The warning now, the slam StrikeDelay real seconds later.
    void Strike();
};
