#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace VornExtension::Animation {

// A motion played once on demand, telling its caller when it is over.
class SingleAnimation : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SingleAnimation"; }

    // `finish` (may be empty) runs when the motion is over.
    virtual void Play(std::function<void()> finish) = 0;
    virtual void Stop() = 0;
};

}  // namespace VornExtension::Animation
