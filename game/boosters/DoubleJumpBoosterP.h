#pragma once
#include "game/boosters/BoosterP.h"

// While it runs, the player can jump twice in the air.
class DoubleJumpBoosterP : public BoosterP {
  public:
    static void RegisterType();

    void Boost(PlayerP& player) override;
    void RemoveBoost(PlayerP& player) override;
};
