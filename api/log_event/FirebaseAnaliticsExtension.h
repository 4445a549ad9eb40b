#pragma once
#include <string>

namespace API::LogEvent {

// The analytics service takes event names of letters, digits and "_" only.
class FirebaseAnaliticsExtension {
  public:
    // Every run of characters outside 0-9, a-z and A-Z becomes one "_", and the result is lower-cased.
    static std::string ToFireBaseEvent(const std::string& eventName);
};

}  // namespace API::LogEvent
