#pragma once
#include "engine/core/Component.h"
#include "game/player/movement/IGroundObject.h"

// Deadly floor: the player who stands on it dies with the revive offer. A shielded player stands on it as
// on ordinary floor.
class TrapGround : public engine::Component, public IGroundObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "TrapGround"; }

    void OnPlayerLanded(PlayerP& player) override;
    // The dying player falls through; only a shielded one is carried.
    bool IsSkipPlayerLanded(PlayerP& player) override;
};
