#pragma once
#include "engine/core/Component.h"

// An authoring tool: lays the object's children out as a spiral stair, each step higher and turned
// further than the one before.
class SpiralSortP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SpiralSortP"; }

    // Rise per step, in local units.
    float stepHeight = 0.f;
    // Turn per step about the vertical axis, in degrees.
    float stepAngle = 0.f;

    void Sort();
};
