#pragma once
#include "game/bots/framework/BaseState.h"

class TentacleBot;

// Down in its hole until a player is in its zone.
class IdleStateTentacle : public BaseState<TentacleBot> {
  public:
    void HandleLogic() override;
};
