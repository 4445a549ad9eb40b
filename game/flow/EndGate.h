#pragma once
#include "engine/core/Component.h"
#include "game/player/IPlayerEnterTrigger.h"

// A trigger volume at the end of the course that offers to restart the game.
class EndGate : public engine::Component, public IPlayerEnterTrigger {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "EndGate"; }

    void OnPlayerEnter(PlayerP& player) override;
};
