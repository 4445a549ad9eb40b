#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace VornExtension {

// Callbacks by event name, fired by name (animation clip events, "Hit"). Each name holds a multicast
// raised in registration order; a callback is unregistered by the token RegisterEvent returned, or by the
// same (object, method) pair it was registered with. Names that were never registered are ignored.
class Observer {
  public:
    using Callback = std::function<void()>;

    engine::EventToken RegisterEvent(const std::string& eventName, Callback callback);
    template <class T, class Method>
    void RegisterEvent(const std::string& eventName, T* target, Method method) {
        events_[eventName].Add(target, method);
    }

    // The entry stays, possibly empty.
    void UnregisterEvent(std::string_view eventName, engine::EventToken token);
    template <class T, class Method>
    void UnregisterEvent(std::string_view eventName, T* target, Method method) {
        if (auto found = events_.find(eventName); found != events_.end())
            found->second.Remove(target, method);
    }

    void PatchEvent(std::string_view eventName);
    void ClearEvents();

  private:
    std::map<std::string, engine::Event<>, std::less<>> events_;
    int patching_ = 0;
};

}  // namespace VornExtension
