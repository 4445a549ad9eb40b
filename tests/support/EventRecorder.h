#pragma once
#include <string>
#include <vector>

// Collects what happened, in order, so a test can compare the whole story at once.
class EventRecorder {
  public:
    void Record(std::string event) { events_.push_back(std::move(event)); }
    const std::vector<std::string>& Events() const { return events_; }
    void Clear() { events_.clear(); }
    bool Contains(const std::string& event) const {
        for (const auto& e : events_)
            if (e == event) return true;
        return false;
    }

  private:
    std::vector<std::string> events_;
};
