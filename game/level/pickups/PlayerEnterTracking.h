#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/player/IPlayerEnterTrigger.h"

// A tracking volume: tells analytics ("player_enter") every time the player enters it.
class PlayerEnterTracking : public engine::Component, public IPlayerEnterTrigger {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "PlayerEnterTracking"; }

    // Sent as the event's "location".
    std::string eventName;

    void OnPlayerEnter(PlayerP& player) override;
};
