#pragma once
#include "engine/core/Ref.h"
#include "game/player/triggers/PlayerTrigger.h"

namespace engine {
class GameObject;
}

// A trap that shows itself only when it strikes: an armed one kills the player who enters it with the
// revive offer and reveals its effect, which stays shown until the scene is loaded again.
class HiddenTrap : public PlayerTrigger {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "HiddenTrap"; }

    // Armed: an unarmed trap lets the player through.
    bool isActive = false;
    // Hidden when the trap starts, shown when it strikes.
    engine::Ref<engine::GameObject> effect;

    void Start() override;
    void OnPlayerEnter(PlayerP& player) override;
};
