#pragma once
#include <concepts>
#include <string>
#include <type_traits>
#include <variant>

namespace sdk {

// One parameter of an analytics event: a name and a string or a number.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    AnalyticsParameter(std::string parameterName, std::string text)
        : name(std::move(parameterName)), value(std::move(text)) {}
    AnalyticsParameter(std::string parameterName, const char* text)
        : name(std::move(parameterName)), value(std::string(text)) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> &&
        (!std::same_as<Number, bool>)AnalyticsParameter(std::string parameterName, Number number)
        : name(std::move(parameterName)), value(static_cast<double>(number)) {}
};

}  // namespace sdk
