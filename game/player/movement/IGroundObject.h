#pragma once
class PlayerP;

// Implemented by level objects that react to the player standing on them.
class IGroundObject {
  public:
    virtual ~IGroundObject() = default;
    // Every frame the ground check meets the object while the player is not rising.
    virtual void OnPlayerLanded(PlayerP& player) = 0;
    // Asked right after: true makes the ground check ignore this contact for the frame.
    virtual bool IsSkipPlayerLanded(PlayerP& player) = 0;
};
