#include "engine/core/Log.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/FileRotation.h"
#include "engine/core/LogFileLimit.h"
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
    // A long session, or one that logs an error every frame, must not fill the device.
    std::uintmax_t fileLimit = LogFileLimit::kDefaultBytes;
    int keptFiles = LogFileLimit::kDefaultKeptFiles;
};
LogOutput output;

struct LogState {
    int errors = 0;
    std::ofstream file;
    std::filesystem::path path;
    std::uintmax_t fileBytes = 0;  // what the open file holds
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
// Moves the full file aside (FileRotation) and opens a fresh one. A file that cannot be moved is appended to
// on.
void Rotate(LogState& state) {
    state.file.close();
    FileRotation::Shift(state.path, output.keptFiles);
    state.file.open(state.path, std::ios::app);
    std::error_code ignored;
    state.fileBytes = std::filesystem::file_size(state.path, ignored);
    if (ignored) state.fileBytes = 0;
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
        const std::string plain = ColorTags::Strip(line);
        state.file << plain << '\n';
        state.file.flush();
        state.fileBytes += plain.size() + 1;
        if (state.fileBytes >= output.fileLimit) Rotate(state);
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
    state.path = path;
    if (path.empty()) return true;
    std::error_code missing;
    state.fileBytes = std::filesystem::file_size(path, missing);
    if (missing) state.fileBytes = 0;
    // An earlier run may have left the file full.
    if (state.fileBytes >= output.fileLimit) {
        Rotate(state);
    } else {
        state.file.open(path, std::ios::app);
    }
    return state.file.is_open();
}

void LogFileLimit::Set(std::uintmax_t bytes, int keptFiles) {
    output.fileLimit = bytes;
    output.keptFiles = keptFiles;
}

void Log::SetEcho(bool echoInfo) {
    output.echo = echoInfo;
}
void Log::SetQuiet(bool quiet) {
    output.quiet = quiet;
}

}  // namespace engine
