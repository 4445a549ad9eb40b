/*
 * Scans raw JSON text byte by byte, without parsing it, to name a place or to find nesting that is
 * too deep.
 */
#include "engine/core/JsonText.h"

#include <fmt/format.h>

namespace engine {

std::string JsonPlace(std::string_view text, std::size_t offset) {
    // An offset past the end names the place just after the last byte.
    offset = std::min(offset, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return fmt::format("line {}, column {}", line, offset - lineStart + 1);
}

std::string JsonNestingProblem(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped byte, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return fmt::format(
                    "{}: arrays and objects nest deeper than {} levels here; no content, "
                    "record or message of the game needs that many",
                    JsonPlace(text, i), maxDepth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth 0 is ignored; a negative depth would let later text nest too
            // deep.
            --depth;
        }
    }
    return {};
}

}  // namespace engine
