#pragma once
#include "engine/core/Component.h"
#include "game/player/movement/IGroundObject.h"

// A deadly current: the player who stands in it dies with the skip offer, never the revive offer. A
// shielded player stands on it as on ordinary floor.
class DeadlyStream : public engine::Component, public IGroundObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "DeadlyStream"; }

    void OnPlayerLanded(PlayerP& player) override;
    // The dying player falls through; only a shielded one is carried.
    bool IsSkipPlayerLanded(PlayerP& player) override;
};
