#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/InputScriptAction.h"

namespace engine {

// A whole input script (JSON Lines), read and checked before the run starts. Each line holds `frame`
// (from 0) or `t` (real seconds since start, applied at the first frame starting at or after it) and one
// action. Blank lines are skipped.
class InputScript {
  public:
    // Every bad line is logged as an error naming the file and the line; empty when there was one, or when
    // a stop was requested while the file was read (StopSignal).
    static std::optional<InputScript> Load(const std::filesystem::path& file, int fps);
    static std::optional<InputScript> Parse(std::string_view text, std::string_view fileName, int fps);

    // The values only the game can judge (the button of a hold), checked once the game has registered its
    // checks (InputScriptActions::RegisterCheck). Every bad line is logged as an error naming the file and
    // the line; false when there was one.
    bool CheckGameValues() const;

    // The files of the `state` and `screenshot` actions, checked as the state file is (OutputFile::Problem)
    // against the preferences store `store`. Every bad line is logged as an error naming the file and the
    // line; false when there was one.
    bool CheckStateFiles(const std::filesystem::path& store) const;

    // In frame order; lines of the same frame keep their order in the file.
    const std::vector<InputScriptAction>& Actions() const { return actions_; }

  private:
    std::string fileName_;
    std::vector<InputScriptAction> actions_;
};

}  // namespace engine
