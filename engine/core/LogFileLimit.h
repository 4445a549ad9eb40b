#pragma once
#include <cstdint>

namespace engine {

// The bound on the log file (Log::OpenFile): once it holds `bytes` it becomes <path>.1, an older <path>.1
// becomes <path>.2 and so on, the oldest beyond the `keptFiles` old files is removed, and a fresh file goes
// on. Process-wide, like the log's echo: it holds for every later run.
class LogFileLimit {
  public:
    static constexpr std::uintmax_t kDefaultBytes = 2 * 1024 * 1024;
    static constexpr int kDefaultKeptFiles = 3;

    static void Set(std::uintmax_t bytes, int keptFiles);
};

}  // namespace engine
