#pragma once
#include <string_view>

namespace engine {

// Reports a broken assertion (an error line in the log, and straight to stderr) and aborts.
[[noreturn]] void AssertionFailed(const char* condition, std::string_view message, const char* file,
                                  int line);

}  // namespace engine

// Checks a promise the code makes to itself, in every build: NDEBUG leaves it on, because the build that is
// tested and shipped defines NDEBUG and a broken promise would go on to corrupt memory. Bad content or input
// never reaches one; it gets a clear error instead. The condition is evaluated once; the message says what
// went wrong and is only built when the check fails.
#define ENGINE_ASSERT(condition, message)                \
    (static_cast<bool>(condition) ? static_cast<void>(0) \
                                  : ::engine::AssertionFailed(#condition, (message), __FILE__, __LINE__))
