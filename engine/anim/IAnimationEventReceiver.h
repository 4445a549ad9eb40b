#pragma once
#include <string>

namespace engine {

// Implemented by components that want the animation events of the Animator on their object: each event
// an animator passes reaches every component of that object implementing this, in component order.
class IAnimationEventReceiver {
  public:
    virtual void OnAnimationEvent(const std::string& name) = 0;

  protected:
    ~IAnimationEventReceiver() = default;
};

}  // namespace engine
