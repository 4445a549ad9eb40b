#pragma once
#include "game/gui/TransformFollowerUI.h"
#include "game/gui/UIFollowPoint.h"

// A world object's plain heads-up marker (over a gift point, a chest).
class BasicFP : public UIFollowPoint<TransformFollowerUI> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "BasicFP"; }
};
