#pragma once
#include "game/boosters/BoosterP.h"

// While it runs, the player jumps with the high jump force.
class HighJumpBoosterP : public BoosterP {
  public:
    static void RegisterType();

    void Boost(PlayerP& player) override;
    void RemoveBoost(PlayerP& player) override;
};
