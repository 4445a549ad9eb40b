/*
 * Subscribes to the engine's log for as long as the object lives and sorts each line by level, so
 * that tests can search errors apart from the rest.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

// Captures log lines while it lives and keeps stderr quiet. Create it after the engine.
class LogCapture {
  public:
    LogCapture() {
        engine::Log::SetQuiet(true);
        // The callback holds this object's address, so the destructor must remove it by its token;
        // otherwise a later log line would write to a dead object.
        token_ = engine::Log::OnLine.Add([this](engine::LogLevel level, const std::string& line) {
            (level == engine::LogLevel::Error ? errors_ : lines_).push_back(line);
        });
    }
    ~LogCapture() {
        engine::Log::OnLine.Remove(token_);
        engine::Log::SetQuiet(false);
    }
    const std::vector<std::string>& Errors() const { return errors_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    bool HasError(const std::string& fragment) const { return Find(errors_, fragment); }
    // Searches everything below error level; an error is found by HasError alone.
    bool HasLine(const std::string& fragment) const { return Find(lines_, fragment); }

  private:
    // Matches any part of a line, case sensitively, so tests need not repeat the whole message.
    static bool Find(const std::vector<std::string>& lines, const std::string& fragment) {
        for (const auto& line : lines)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    engine::EventToken token_ = 0;
    std::vector<std::string> errors_;
    std::vector<std::string> lines_;
};
