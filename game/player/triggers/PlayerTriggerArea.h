#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/player/IPlayerEnterTrigger.h"
#include "game/player/triggers/IPlayerExitTrigger.h"

// A trigger volume that tells its listeners when the player comes in and goes out, so that level objects
// and bots listen to an area instead of implementing the trigger interfaces themselves.
class PlayerTriggerArea : public engine::Component, public IPlayerEnterTrigger, public IPlayerExitTrigger {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "PlayerTriggerArea"; }

    engine::Event<PlayerP&> OnTriggerPlayerEnter;
    engine::Event<PlayerP&> OnTriggerPlayerExit;

    void OnPlayerEnter(PlayerP& player) override;
    void OnPlayerExit(PlayerP& player) override;
};
