#pragma once

class PlayerP;

// Implemented by components on trigger volumes that react when the player walks out.
class IPlayerExitTrigger {
  public:
    virtual ~IPlayerExitTrigger() = default;
    virtual void OnPlayerExit(PlayerP& player) = 0;
};
