#pragma once
#include <filesystem>

namespace engine {

// Keeps a growing file (the log, the analytics record) within bounds: the full file becomes <path>.1, an
// older <path>.1 becomes <path>.2 and so on, and the oldest beyond `keptFiles` old files is removed. With no
// old files kept the full file is simply removed. A file that cannot be moved is left where it is.
class FileRotation {
  public:
    static std::filesystem::path Rotated(const std::filesystem::path& path, int n);
    static void Shift(const std::filesystem::path& path, int keptFiles);
};

}  // namespace engine
