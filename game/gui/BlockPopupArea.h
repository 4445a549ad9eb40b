#pragma once
#include "engine/core/Component.h"
#include "game/player/IPlayerEnterTrigger.h"
#include "game/player/triggers/IPlayerExitTrigger.h"

// A trigger volume where no booster offer pops up: while the player is inside, the booster manager's
// block count holds it back.
class BlockPopupArea : public engine::Component, public IPlayerEnterTrigger, public IPlayerExitTrigger {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "BlockPopupArea"; }

    void OnPlayerEnter(PlayerP& player) override;
    void OnPlayerExit(PlayerP& player) override;
};
