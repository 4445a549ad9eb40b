#pragma once

namespace VornExtension {

// A gate on scaled game time: it opens once the game clock has passed nextTime, so it pauses with the game.
// The base never re-arms itself; DelayCaller and RandomDelayCaller push nextTime on after each call.
class Caller {
  public:
    virtual ~Caller() = default;

    // The game clock is strictly past nextTime.
    bool CanCall() const;
    // Passes (and re-arms through ResetNextTime) when CanCall; otherwise changes nothing.
    bool Call();
    void SetNextTime(float nextTime);
    float NextTime() const { return nextTime; }
    // Seconds until the gate opens; negative once it is open.
    float GetTimeLeft() const;
    virtual void ResetNextTime() {}

  protected:
    float nextTime = 0;
};

}  // namespace VornExtension
