#pragma once
#include "engine/tween/BasicTween.h"

namespace engine {

// A weak handle to one tween, made by the factories of Tweens. Copying it copies the handle.
class Tween : public BasicTween<Tween> {
  public:
    Tween() = default;
    explicit Tween(TweenHandle handle) : BasicTween(handle) {}
};

}  // namespace engine
