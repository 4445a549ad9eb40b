#pragma once
#include "game/bots/framework/BaseState.h"

class GooBot;

// After the player while they are in its volume, swallowing them within reach; home to bed once they left.
class ChaseStateGoo : public BaseState<GooBot> {
  public:
    void HandleLogic() override;
};
