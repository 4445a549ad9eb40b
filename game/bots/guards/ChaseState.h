#pragma once
#include "game/bots/framework/BaseState.h"

class PoliceBot;

// The guard runs at the player's projected position and catches them within its attack range.
class ChaseState : public BaseState<PoliceBot> {
  public:
    void HandleLogic() override;
};
