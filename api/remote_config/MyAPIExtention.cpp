/*
 * Cleans and shortens text that comes from outside.
 */
#include "api/remote_config/MyAPIExtention.h"

#include <fmt/format.h>

#include <algorithm>

namespace API {

std::string MyAPIExtention::CheckCorrect(const std::optional<std::string>& input) {
    if (!input) return {};
    std::string text = *input;
    std::erase(text, '\r');
    return text;
}

std::string MyAPIExtention::ForLog(const std::string& text) {
    if (text.size() <= kLogTextLimit) return text;
    // If a three-byte character fills bytes 199 to 201, byte 200 is a continuation byte, so the
    // cut moves back to 199 and drops the whole character.
    size_t cut = kLogTextLimit;
    // Not inside a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return fmt::format("{}... (cut here: {} bytes in all)", text.substr(0, cut), text.size());
}

}  // namespace API
