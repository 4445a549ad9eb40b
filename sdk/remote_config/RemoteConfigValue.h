#pragma once
#include <optional>
#include <string>

#include "sdk/remote_config/RemoteValueSource.h"

namespace sdk {

// One value of the remote configuration, held as text. The typed readings fail (empty) when the text
// does not read as that type: a number must be all of the text, a long a whole number in 64 bits, a
// bool one of 1/true/t/yes/y/on or 0/false/f/no/n/off (any case) or empty (false).
class RemoteConfigValue {
  public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, RemoteValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    std::optional<double> DoubleValue() const;
    std::optional<long long> LongValue() const;
    std::optional<bool> BoolValue() const;
    RemoteValueSource Source() const { return source_; }

  private:
    std::string text_;
    RemoteValueSource source_ = RemoteValueSource::Static;
};

}  // namespace sdk
