#include "extension/Observer.h"

namespace VornExtension {

engine::Subscription Observer::RegisterEvent(const std::string& eventName, Callback callback) {
    return events_[eventName].Add(std::move(callback));
}

void Observer::PatchEvent(std::string_view eventName) {
    const auto found = events_.find(eventName);
    if (found == events_.end() || found->second.Empty()) return;
    ++patching_;
    found->second.Invoke();
    --patching_;
}

void Observer::ClearEvents() {
    // A callback may clear the hub while its own event is being raised: empty the entries in place then,
    // since erasing them would pull the event out from under the raise.
    if (patching_ > 0) {
        for (auto& [name, event] : events_)
            event.Clear();
        return;
    }
    events_.clear();
}

}  // namespace VornExtension
