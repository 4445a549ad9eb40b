#include "engine/core/UrlRedaction.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

bool LooksSecret(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    constexpr std::array kWords{"key",  "token", "secret",  "pass",      "pwd",
                                "auth", "sig",   "session", "credential"};
    for (const char* word : kWords)
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

std::string UrlRedaction::Redact(std::string_view url) {
    std::string text(url);
    // The last '@' ends the user information even when the password holds '/', '?' or '@': showing too
    // little of an address is harmless, showing a password is not.
    const size_t slashes = text.find("//");
    const size_t authority = slashes == std::string::npos ? 0 : slashes + 2;
    if (const size_t at = text.rfind('@'); at != std::string::npos && at >= authority)
        text = text.substr(0, authority) + "***" + text.substr(at);

    // Every part between separators, the first (scheme, host and path) included: a mistyped address may
    // have lost its '?'.
    std::string shown;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("?&;#", start);
        if (end == std::string::npos) end = text.size();
        const std::string_view part = std::string_view(text).substr(start, end - start);
        const size_t equals = part.find('=');
        if (equals != std::string_view::npos && LooksSecret(part.substr(0, equals))) {
            shown += part.substr(0, equals + 1);
            shown += "***";
        } else {
            shown += part;
        }
        if (end == text.size()) break;
        shown += text[end];
        start = end + 1;
    }
    return shown;
}

}  // namespace engine
