#include "engine/core/Assert.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void AssertionFailed(const char* condition, std::string_view message, const char* file, int line) {
    const std::string text =
        fmt::format("assertion failed: {} ({}) at {}:{}", message, condition, file, line);
    // Straight to stderr first: the log may be quiet, or be what broke.
    std::fprintf(stderr, "[error] %s\n", text.c_str());
    std::fflush(stderr);
    // An assertion that breaks while this one is logged (in a log listener) only aborts.
    static std::atomic<bool> logging = false;
    if (!logging.exchange(true)) {
        Log::SetQuiet(true);  // stderr has the line already
        Log::Error(text);
    }
    std::abort();
}

}  // namespace engine
