/*
 * Turns a content problem into one logged error, placed by file and JSON path or by the call that
 * asked.
 */
#include "engine/resources/ContentReport.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

void ContentReport::Error(const std::string& jsonPath, std::string_view message) {
    if (jsonPath.empty()) {
        Log::Error(fmt::format("{}: {}", file_, message));
    } else {
        Log::Error(fmt::format("{}: {}: {}", file_, jsonPath, message));
    }
}

void LoadSite::Error(std::string_view message) const {
    // A report takes precedence over a caller when both are set.
    if (report) {
        report->Error(jsonPath, message);
    } else if (!caller.empty()) {
        Log::Error(fmt::format("{}: {}", caller, message));
    }
}

}  // namespace engine
