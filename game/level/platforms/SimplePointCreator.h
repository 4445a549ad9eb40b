#pragma once
#include <vector>

#include "game/level/platforms/BasePointCreator.h"

// A path through its markers, resampled into evenly spaced points.
class SimplePointCreator : public BasePointCreator {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SimplePointCreator"; }

    std::vector<engine::Ref<engine::Transform>> points;
    // Samples of the resampled polyline (at least this many).
    int numPoint = 0;

  protected:
    std::vector<engine::Vector3> BuildPath() const override;
};
