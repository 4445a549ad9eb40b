#pragma once
#include "engine/core/Component.h"

namespace VornExtension::Animation {

// Scrolls a tiled background element down by its own height for ever, on real time, so that it seems to
// scroll without end.
class BGLoop : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "BGLoop"; }

    // Seconds (real time) of one scroll by the element's height.
    float timeMove = 10.f;

    void Start() override;
};

}  // namespace VornExtension::Animation
