#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/player/IPlayerEnterTrigger.h"

class WorldDataP;

// A trigger volume that takes the player to another world behind a flash of the screen.
class WorldGate : public engine::Component, public IPlayerEnterTrigger {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "WorldGate"; }

    std::shared_ptr<WorldDataP> worldData;

    void OnPlayerEnter(PlayerP& player) override;
};
