#include "api/remote_config/MyAPIExtention.h"

#include <algorithm>

namespace API {

std::string MyAPIExtention::CheckCorrect(const std::optional<std::string>& input) {
    if (!input) return {};
    std::string text = *input;
    std::erase(text, '\r');
    return text;
}

}  // namespace API
