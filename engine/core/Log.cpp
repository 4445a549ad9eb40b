#include "engine/core/Log.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/core/StaticReset.h"
#include "engine/core/internal/ColorTags.h"

namespace engine {

StaticEvent<LogLevel, const std::string&> Log::OnLine;

namespace {
// Where the lines of a run go beyond the file; set by the executable and by tests, across runs.
struct LogOutput {
    bool echo = false;
    bool quiet = false;
    // Colour tags become colours only where a person reads them; a pipe or a file gets plain text.
    bool stdoutIsTerminal = isatty(STDOUT_FILENO) == 1;
    bool stderrIsTerminal = isatty(STDERR_FILENO) == 1;
};
LogOutput output;

struct LogState {
    int errors = 0;
    std::ofstream file;
};
LogState& State() {
    static Static<LogState> state;
    return *state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        default:
            return "";
    }
}
}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (level == LogLevel::Error) ++state.errors;
    const std::string line = std::string(Prefix(level)) + std::string(text);
    if (state.file.is_open()) {
        state.file << ColorTags::Strip(line) << '\n';
        state.file.flush();
    }
    const auto print = [&line](std::FILE* stream, bool terminal) {
        const std::string shown = terminal ? ColorTags::ToAnsi(line) : ColorTags::Strip(line);
        std::fprintf(stream, "%s\n", shown.c_str());
    };
    if (!output.quiet) {
        if (level != LogLevel::Info) {
            print(stderr, output.stderrIsTerminal);
        } else if (output.echo) {
            print(stdout, output.stdoutIsTerminal);
        }
    }
    const std::string message(text);
    OnLine.Invoke(level, message);
}

int Log::ErrorCount() {
    return State().errors;
}

bool Log::OpenFile(const std::filesystem::path& path) {
    LogState& state = State();
    state.file.close();
    if (path.empty()) return true;
    state.file.open(path, std::ios::app);
    return state.file.is_open();
}

void Log::SetEcho(bool echoInfo) {
    output.echo = echoInfo;
}
void Log::SetQuiet(bool quiet) {
    output.quiet = quiet;
}

}  // namespace engine
