#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace VornExtension {

// Colours as the text the saved games and the logger use: "#RRGGBBAA", upper-case hex, each digit pair the
// channel × 255 rounded (channels outside 0..1 are clamped).
class ColorExtension {
  public:
    static std::string ToHexaCode(const engine::Color& color);
    // Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in any case; alpha 1 when left out) and the
    // basic colour names ("red", "grey", "navy" ...; any case). Anything else gives `defaultColor`.
    static engine::Color ToColor(std::string_view text, const engine::Color& defaultColor);
    // The same reading, telling whether the text was a colour; `color` is left alone when it was not.
    static bool TryParseHtmlString(std::string_view text, engine::Color& color);
    // Equal once written as hex codes, each channel rounded to a step of 1/255.
    static bool SameHexaCode(const engine::Color& a, const engine::Color& b);
};

}  // namespace VornExtension
