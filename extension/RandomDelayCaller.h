#pragma once
#include "extension/Caller.h"

namespace VornExtension {

// Lets a call through again after a random gap in [min, max] seconds of game time (bot voice lines).
class RandomDelayCaller : public Caller {
  public:
    RandomDelayCaller(float timeDelayMin, float timeDelayMax);

    void ResetNextTime() override;
    float TimeDelayMin() const { return timeDelayMin_; }
    float TimeDelayMax() const { return timeDelayMax_; }
    void SetTime(float timeMin, float timeMax);

  private:
    float timeDelayMin_;
    float timeDelayMax_;
};

}  // namespace VornExtension
