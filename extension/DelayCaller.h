#pragma once
#include "extension/Caller.h"

namespace VornExtension {

// Lets a call through at most once per timeDelay seconds of game time (footsteps, stay checks).
// Authored as a record of its timeDelay and nextTime (the moment it first opens).
class DelayCaller : public Caller {
  public:
    static void RegisterType();

    explicit DelayCaller(float timeDelay) : timeDelay_(timeDelay) {}

    void ResetNextTime() override;
    float TimeDelay() const { return timeDelay_; }
    // Two names for the same setting, both in use by callers.
    void SetDelayTime(float timeDelay) { timeDelay_ = timeDelay; }
    void SetTimeDelay(float timeDelay) { timeDelay_ = timeDelay; }

  private:
    float timeDelay_;
};

}  // namespace VornExtension
