#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The files a run writes for the outside world (the state file, a screenshot) replace whatever their name
// points at, so some names are refused before anything is written.
class OutputFile {
  public:
    // What is wrong with writing `file`, or empty. Refused: a folder, a device, a pipe or anything else
    // that is not a regular file (links are followed), and the preferences store `store` or one of its
    // companion files (its write-ahead log, index and journal). An empty `store` protects no store.
    static std::string Problem(const std::filesystem::path& file, const std::filesystem::path& store);
};

}  // namespace engine
