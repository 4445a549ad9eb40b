#pragma once
#include "game/bots/framework/BaseState.h"

class PranksterBot;

// Marked leaps at the player, one every two seconds, until the chase condition fails with no leap under way.
class ChaseStatePrankster : public BaseState<PranksterBot> {
  public:
    void HandleLogic() override;
};
