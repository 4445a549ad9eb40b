#pragma once
#include <string>
#include <string_view>

namespace engine {

// The colour tags of log lines, "<color=#RRGGBB>text</color>" (as VornLogger writes them; "#RRGGBBAA" too),
// for outputs that do not read rich text. Only an opening and a closing tag that pair up are markup; a
// malformed, unclosed or stray tag stays as written, so no text is ever lost.
class ColorTags {
  public:
    // For a terminal: each tagged span in its 24-bit ANSI colour, the enclosing colour restored after it.
    static std::string ToAnsi(std::string_view text);
    // For the log file and piped output: the tags removed, the text kept.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
