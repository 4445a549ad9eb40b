#pragma once
#include "extension/AutoInstantiateSingletonVorn.h"

namespace VornExtension {

// The library's own manager, made on first use: it keeps the pause counter that the pausing screens and
// tutorials share, so game time stands still while any of them is open.
class VornEManager : public AutoInstantiateSingletonVorn<VornEManager> {
  public:
    const char* TypeName() const override { return "VornEManager"; }

    // Pauses open now.
    int numPaused = 0;

    bool IsPaused() const { return numPaused > 0; }
    // Time scale 0 and one more pause.
    void Pause();
    // One pause fewer; the time scale is 1 again once none is left.
    void UnPause();
};

}  // namespace VornExtension
