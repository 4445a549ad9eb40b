#pragma once
#include "game/bots/framework/BaseState.h"

class PlanterBot;

// Asleep in its pot until a player is in its zone.
class IdleStatePlanter : public BaseState<PlanterBot> {
  public:
    void HandleLogic() override;
};
