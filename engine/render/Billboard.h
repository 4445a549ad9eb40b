#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Keeps its object turned the way the main camera looks, so a flat sign or icon always faces the viewer.
// Applied once per frame after every late update, just before drawing (headless too).
class Billboard : public Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "Billboard"; }

    // Turns every enabled billboard to the main camera's rotation (the render system calls it each frame).
    static void FaceMainCamera();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
