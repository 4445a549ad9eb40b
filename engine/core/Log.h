#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The debug log. Lines go to the log file of the run (when one is open), to stderr for warnings
// and errors (and for info lines when echo is on), and to OnLine listeners. Colour tags
// ("<color=#RRGGBB>…</color>") show as colours on a terminal and are stripped from the file and from
// piped output; OnLine listeners get the line as written.
class Log {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Number of error lines written since the engine started.
    static int ErrorCount();
    // Opens (appends to) the log file of this run; an empty path closes it.
    static bool OpenFile(const std::filesystem::path& path);
    // Echo info lines to stdout (the executable turns it on; tests keep quiet).
    static void SetEcho(bool echoInfo);
    // Silence stderr entirely (tests that provoke errors on purpose).
    static void SetQuiet(bool quiet);

    static StaticEvent<LogLevel, const std::string&> OnLine;
};

}  // namespace engine
