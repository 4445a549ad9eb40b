#pragma once

class PlayerP;

// Implemented by components on trigger volumes that react when the player walks in.
class IPlayerEnterTrigger {
  public:
    virtual ~IPlayerEnterTrigger() = default;
    virtual void OnPlayerEnter(PlayerP& player) = 0;
};
