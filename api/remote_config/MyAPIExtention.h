#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace API {

// Small text helpers shared by the service managers.
class MyAPIExtention {
  public:
    // The empty string for a missing input, otherwise the input without carriage returns (remote JSON
    // edited on Windows arrives with "\r\n").
    static std::string CheckCorrect(const std::optional<std::string>& input);
    // `text` as echoed into a log line: whole up to kLogTextLimit bytes, else cut there with a note of its
    // full length, so a huge remote value cannot flood the log.
    static std::string ForLog(const std::string& text);
    static constexpr size_t kLogTextLimit = 200;
};

}  // namespace API
