#pragma once
#include "engine/core/Ref.h"
#include "game/bots/framework/BaseState.h"

class BomberBot;
class PlayerP;

// The run: straight at the player it noticed, even once they leave its zone, until it reaches them (both
// go up) or its fuse runs out (it alone goes up).
class BomberChaseState : public BaseState<BomberBot> {
  public:
    // The player taken on entering.
    engine::Ref<PlayerP> chasePlayer;
    // Game time at which the fuse was lit.
    float timeStart = 0.f;

    void Enter() override;
    void HandleLogic() override;
};
