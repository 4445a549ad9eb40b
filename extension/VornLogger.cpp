/*
 * Wraps a message in a rich-text colour tag and sends it to the engine's info log, taking the
 * tag's six digits from ColorExtension's hexadecimal colour code.
 */
#include "extension/VornLogger.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "extension/ColorExtension.h"

namespace VornExtension {

void VornLogger::Log(std::string_view content, const engine::Color& color) {
    engine::Log::Info(fmt::format("<color=#{}>{}</color>", ToHtmlStringRGB(color), content));
}

std::string VornLogger::ToHtmlStringRGB(const engine::Color& color) {
    // "#RRGGBBAA" without the hash and the alpha.
    return ColorExtension::ToHexaCode(color).substr(1, 6);
}

}  // namespace VornExtension
