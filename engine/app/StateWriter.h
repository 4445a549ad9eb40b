#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Where a subsystem puts its part of the state file: named values and nested objects, in the order set.
// Setting a name twice replaces the value in place.
class StateWriter {
  public:
    virtual ~StateWriter() = default;

    virtual void Set(std::string_view name, bool value) = 0;
    virtual void Set(std::string_view name, double value) = 0;
    virtual void Set(std::string_view name, std::string_view value) = 0;
    virtual void Set(std::string_view name, const Vector3& value) = 0;  // written as [x, y, z]
    virtual void Set(std::string_view name, const std::vector<std::string>& values) = 0;
    // The nested object of that name, created on first use.
    virtual StateWriter& Object(std::string_view name) = 0;

    template <std::integral T>
    requires(!std::same_as<T, bool>) void Set(std::string_view name, T value) {
        SetInteger(name, static_cast<long long>(value));
    }
    // Without it a string literal would pick the bool overload.
    void Set(std::string_view name, const char* value) { Set(name, std::string_view(value)); }

  protected:
    virtual void SetInteger(std::string_view name, long long value) = 0;
};

}  // namespace engine
