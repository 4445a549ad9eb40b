#pragma once
#include "game/boosters/BoosterP.h"

// While it runs, the player is invincible and the shield shows.
class ShieldBoosterP : public BoosterP {
  public:
    static void RegisterType();

    void Boost(PlayerP& player) override;
    void RemoveBoost(PlayerP& player) override;
};
