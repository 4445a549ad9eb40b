#pragma once
#include "game/boosters/BoosterP.h"

// Despite its name, while it runs the player can jump twice in the air, as with DoubleJumpBoosterP; the
// player's speed-up (IsSpeedUp) is switched by no booster.
class SpeedBooster : public BoosterP {
  public:
    static void RegisterType();

    void Boost(PlayerP& player) override;
    void RemoveBoost(PlayerP& player) override;
};
