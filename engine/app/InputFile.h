#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Reads a file the run is given (an input script, a config), which may be a pipe whose writer takes its
// time: the read waits for it, and gives up as soon as a stop is requested (StopSignal). It reads no more
// than its limit, so an endless file (a device, a pipe that never closes) costs no memory.
class InputFile {
  public:
    // The whole text into `text`; false with `error` saying why when it cannot be read, holds more than
    // `maxBytes`, or a stop was requested (then StopSignal::Requested() is true).
    static bool Read(const std::filesystem::path& file, std::size_t maxBytes, std::string& text,
                     std::string& error);
};

}  // namespace engine
