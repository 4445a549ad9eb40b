#pragma once
#include "game/bots/framework/BaseState.h"

class GooBot;

// Asleep in its bed, until the player comes near or an alarm lets it hunt.
class IdleStateGoo : public BaseState<GooBot> {
  public:
    void HandleLogic() override;
};
