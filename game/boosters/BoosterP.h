#pragma once
#include "engine/core/Ref.h"
#include "game/data/BaseData.h"

namespace engine {
class GameObject;
}
class PlayerP;

// A timed power-up: the booster manager switches its effect on the player on, waits TimeUse seconds of
// game time and switches it off again.
class BoosterP : public BaseData {
  public:
    static void RegisterType();

    ~BoosterP() override = 0;

    // Seconds of game time the effect lasts.
    int TimeUse = 0;
    // Coins; shown in offers.
    int Price = 0;
    // The look of the booster's pickup (a template object).
    engine::Ref<engine::GameObject> ModelPrefab;

    virtual void Boost(PlayerP& player) = 0;
    virtual void RemoveBoost(PlayerP& player) = 0;

    // Reports a booster that would end in the frame it starts.
    void OnLoaded() override;
};
