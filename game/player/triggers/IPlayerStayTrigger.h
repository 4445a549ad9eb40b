#pragma once

class PlayerP;

// Implemented by components on trigger volumes that act while the player stands in them; the calls are
// paced by the player's trigger manager rather than made every frame.
class IPlayerStayTrigger {
  public:
    virtual ~IPlayerStayTrigger() = default;
    virtual void OnPlayerStay(PlayerP& player) = 0;
};
