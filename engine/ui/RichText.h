#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Markup in UI texts: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=red> … </color>, <b> … </b>,
// <i> … </i> and <size=N> … </size>, nested, and <icon=NAME> (a glyph of the icon font by name or code
// point, see Icons), which has no closing tag. Tags that are not one of these, or that close nothing, are
// ordinary text. An open tag lasts to the end of the text.
class RichText {
  public:
    // A stretch of text in one style.
    struct Run {
        std::string text;
        Color color;
        bool bold = false;
        // Glyphs of the icon font.
        bool icon = false;
        bool operator==(const Run&) const = default;
    };

    // The text split into runs, starting from `baseColor` and `bold`; adjacent runs of one style merged.
    static std::vector<Run> Parse(std::string_view text, Color baseColor, bool bold = false);
    // The text without its tags (what is measured and shown).
    static std::string Strip(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "yellow", …); false when it is none of these.
    static bool ParseColor(std::string_view value, Color& color);
};

}  // namespace engine
