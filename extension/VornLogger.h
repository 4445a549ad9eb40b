#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace VornExtension {

// Debug lines wrapped in a colour tag, "<color=#RRGGBB>text</color>", so each service reads apart in the log.
class VornLogger {
  public:
    // The services' colours: ads in magenta, remote values and sheets in yellow, analytics and start-up in
    // green.
    static constexpr engine::Color Magenta{1.f, 0.f, 1.f};
    static constexpr engine::Color Yellow{1.f, 0.92156863f, 0.015686275f};
    static constexpr engine::Color Green{0.f, 1.f, 0.f};

    static void Log(std::string_view content, const engine::Color& color);
    // The colour as six upper-case hexadecimal digits, RRGGBB; alpha is left out.
    static std::string ToHtmlStringRGB(const engine::Color& color);
};

}  // namespace VornExtension
