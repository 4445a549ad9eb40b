#pragma once
#include "game/bots/framework/BaseState.h"

class BomberBot;

// Standing at its post, fuse out, until a player is in its zone.
class BomberIdle : public BaseState<BomberBot> {
  public:
    void Enter() override;
    void HandleLogic() override;
};
