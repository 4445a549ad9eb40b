/*
 * Helpers for error messages about content, which write the place of a value as a JSON Pointer and
 * describe the value in a few words.
 */
#include "engine/resources/internal/ContentJson.h"

#include <nlohmann/json.hpp>

namespace engine {

// Escapes as JSON Pointer asks: key "a/b~c" becomes "a~1b~0c", so a slash inside a key does not
// look like another level.
std::string ChildPath(const std::string& path, std::string_view key) {
    std::string child = path + "/";
    for (const char c : key) {
        if (c == '~') {
            child += "~0";
        } else if (c == '/') {
            child += "~1";
        } else {
            child += c;
        }
    }
    return child;
}

std::string ChildPath(const std::string& path, std::size_t index) {
    return path + "/" + std::to_string(index);
}

std::string Describe(const ContentJson& value) {
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    constexpr std::size_t longest = 40;
    // The replace handler keeps dump from throwing on invalid UTF-8.
    std::string text = value.dump(-1, ' ', false, ContentJson::error_handler_t::replace);
    if (text.size() > longest) text = text.substr(0, longest) + "...";
    return text;
}

}  // namespace engine
