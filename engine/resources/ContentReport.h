#pragma once
#include <string>
#include <string_view>

namespace engine {

// Reports the problems of one content file, each as "<file>: <JSON path>: <what is wrong>".
class ContentReport {
  public:
    explicit ContentReport(std::string file) : file_(std::move(file)) {}

    // An empty `jsonPath` reports a problem of the whole file.
    void Error(const std::string& jsonPath, std::string_view message);

  private:
    std::string file_;
};

// Where a load was asked for: a reference inside a content file, or a call from code.
struct LoadSite {
    ContentReport* report = nullptr;
    std::string jsonPath;
    // For calls from code: who asked ("Resources.LoadAsset(\"Datas/X\")"). Empty with no report: the
    // caller reports by itself (the content validator, which already lists the file's own errors).
    std::string caller;

    void Error(std::string_view message) const;
};

}  // namespace engine
