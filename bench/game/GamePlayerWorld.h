#pragma once
#include <memory>

#include "tests/game/player/support/PlayerWorld.h"

class GameplayManagerP;
class SkinDataP;

// The game's player as the game's benchmarks measure it: content tuning and view presets, an input
// manager, a gameplay manager that holds the presets and places the player but never starts a session (no
// loading screen or ad takes part), the trigger manager, the camera rig with a main camera, and the berry
// model.
class GamePlayerWorld : public PlayerWorld {
  public:
    GamePlayerWorld();
    ~GamePlayerWorld();

    GameplayManagerP* gameplay = nullptr;

  private:
    std::shared_ptr<SkinDataP> skin;
};
