#pragma once
#include <optional>
#include <string>

namespace API {

// Small text helpers shared by the service managers.
class MyAPIExtention {
  public:
    // The empty string for a missing input, otherwise the input without carriage returns (remote JSON
    // edited on Windows arrives with "\r\n").
    static std::string CheckCorrect(const std::optional<std::string>& input);
};

}  // namespace API
