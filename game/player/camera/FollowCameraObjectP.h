#pragma once
#include "engine/render/Billboard.h"

// A sign or icon in the world that always faces the viewer. The turn to the main camera's rotation is
// the render pass's billboard step, after the camera has moved for the frame, so it never lags a frame.
class FollowCameraObjectP : public engine::Billboard {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "FollowCameraObjectP"; }
};
