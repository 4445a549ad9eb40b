#pragma once
#include "game/bots/framework/BaseState.h"

class EyeMonsterBot;

// The eye at rest, lid down: it opens as soon as the player is in its volume.
class CloseStateEye : public BaseState<EyeMonsterBot> {
  public:
    void Enter() override;
    void HandleLogic() override;
};
