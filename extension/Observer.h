#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"

namespace VornExtension {

// Callbacks by event name, fired by name (animation clip events, "Hit"). Each name holds a multicast
// raised in registration order; a callback stays until the subscription RegisterEvent returned is
// destroyed or reset, or the hub is cleared. Names that were never registered are ignored.
class Observer {
  public:
    using Callback = std::function<void()>;

    engine::Subscription RegisterEvent(const std::string& eventName, Callback callback);

    void PatchEvent(std::string_view eventName);
    void ClearEvents();

  private:
    std::map<std::string, engine::Event<>, std::less<>> events_;
    int patching_ = 0;
};

}  // namespace VornExtension
