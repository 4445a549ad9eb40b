#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"

// Captures log lines while it lives and keeps stderr quiet. Create it after the engine.
class LogCapture {
  public:
    LogCapture() {
        engine::Log::SetQuiet(true);
        logged_ = engine::Log::OnLine.Add([this](engine::LogLevel level, const std::string& line) {
            (level == engine::LogLevel::Error ? errors_ : lines_).push_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetQuiet(false); }
    const std::vector<std::string>& Errors() const { return errors_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    bool HasError(const std::string& fragment) const { return Find(errors_, fragment); }
    bool HasLine(const std::string& fragment) const { return Find(lines_, fragment); }
    // Forgets the lines captured so far, so that a test can look at one step alone.
    void Clear() {
        errors_.clear();
        lines_.clear();
    }

  private:
    static bool Find(const std::vector<std::string>& lines, const std::string& fragment) {
        for (const auto& line : lines)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> errors_;
    std::vector<std::string> lines_;
    // Last, so it goes first: the callback fills the lists above.
    engine::Subscription logged_;
};
