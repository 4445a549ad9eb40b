/*
 * Turns a JSON Lines script into a list of actions ordered by frame. Load fetches the text and
 * Parse takes it line by line; ReadLine settles the frame and the single action of a line, and
 * ReadAction checks that action's value. Checks that need more than the text are separate calls:
 * CheckStateFiles needs the preferences store's path, and CheckGameValues needs the game's actions
 * to be registered first. Problems are logged with the file and, where one applies, the line.
 */
#include "engine/app/internal/InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/app/InputFile.h"
#include "engine/app/InputScriptActions.h"
#include "engine/app/OutputFile.h"
#include "engine/app/StopSignal.h"
#include "engine/core/Log.h"
#include "engine/core/RecordJson.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// A name added here needs a branch in ReadAction as well: there, whatever is not matched is read
// as a key name.
constexpr std::array kActions{"key",  "key_down", "key_up", "state", "screenshot", "quit",
                              "move", "look",     "jump",   "hold",  "tap"};
// Far beyond any run, and still exact as a double.
constexpr double kLastFrame = 1e15;
// A recorded hour at 60 fps with an action every frame is some 8 MiB.
constexpr std::size_t kMaxScriptBytes = 64 * 1024 * 1024;
// A look drag longer than any screen; longer ones are cut to it, keeping their direction.
constexpr double kMaxLookPixels = 10000;

bool IsAction(const std::string& key) {
    return std::find(kActions.begin(), kActions.end(), key) != kActions.end();
}

// Reads [x, y] no longer than `maxLength`: a longer one keeps its direction at that length. Scaled in double
// precision, as [1e308, 1e308] is beyond the range of a float.
std::string ReadVector(const Json& value, double maxLength, Vector2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return "takes two numbers, like [0, 1]";
    double x = value[0].get<double>(), y = value[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y)) return "takes two finite numbers";
    // With a limit of 1, [3, 4] has length 5 and becomes [0.6, 0.8], while [0, 0.5] stays as it
    // is. A zero vector does not get in here, so the division is by a length above 0.
    if (const double length = std::hypot(x, y); length > maxLength) {
        x *= maxLength / length;
        y *= maxLength / length;
    }
    out = Vector2(static_cast<float>(x), static_cast<float>(y));
    return {};
}

std::string ReadText(const Json& value, std::string& out) {
    if (!value.is_string() || value.get<std::string>().empty()) return "takes a non-empty string";
    out = value.get<std::string>();
    return {};
}

// Checks the action's value and stores it; returns what is wrong, or empty.
std::string ReadAction(const Json& line, InputScriptAction& action) {
    const Json& value = line.at(action.name);
    const std::string& name = action.name;
    if (name == "move") return ReadVector(value, 1.0, action.vector);  // a stick: the unit disc
    if (name == "look") return ReadVector(value, kMaxLookPixels, action.vector);
    // Only the literal true passes; false, 1 and "true" are refused.
    if (name == "jump" || name == "quit") return value == Json(true) ? "" : "takes true";
    if (name == "tap" || name == "state" || name == "screenshot") return ReadText(value, action.text);
    if (name == "hold") {
        if (std::string error = ReadText(value, action.text); !error.empty()) return error;
        const auto forFrames = line.find("for");
        if (forFrames == line.end()) return "needs \"for\": the number of frames to hold";
        // The upper bound keeps the count within an int for the conversion below.
        if (!forFrames->is_number_integer() || forFrames->get<long long>() < 1 ||
            forFrames->get<long long>() > 1'000'000'000)
            return "takes \"for\": a whole number of frames, 1 or more";
        action.forFrames = forFrames->get<int>();
        return {};
    }
    // key, key_down, key_up
    if (std::string error = ReadText(value, action.text); !error.empty()) return error;
    // Resolved while reading, so a misspelled key is reported before the run starts; what a hold
    // names is left to CheckGameValues.
    const auto key = ParseKeyCode(action.text);
    if (!key)
        return fmt::format("names no key '{}' (keys are named like \"P\", \"1\", \"Space\", \"F5\")",
                           action.text);
    action.key = *key;
    return {};
}

// Reads one line; returns what is wrong with it, or empty.
std::string ReadLine(std::string_view text, int fps, InputScriptAction& action) {
    std::string error;
    const std::optional<Json> parsed = ParseJson<Json>(text, error);
    if (!parsed) {
        // The place is within the one line the caller names.
        if (const std::size_t at = error.find("line 1, column"); at != std::string::npos) error.erase(at, 8);
        return "not valid JSON: " + error;
    }
    const Json& line = *parsed;
    if (!line.is_object()) return "must be one JSON object, like {\"frame\": 10, \"jump\": true}";

    const bool hasFrame = line.contains("frame"), hasTime = line.contains("t");
    if (hasFrame == hasTime)
        return hasFrame ? "give \"frame\" or \"t\", not both" : "needs \"frame\" or \"t\"";
    if (hasFrame) {
        const Json& frame = line["frame"];
        // A number above kLastFrame, even one beyond the range of long long, is refused here
        // before it is stored.
        if (!frame.is_number_integer() || frame.get<long long>() < 0 || frame.get<double>() > kLastFrame)
            return "\"frame\" takes a whole number, 0 or more";
        action.frame = frame.get<long long>();
    } else {
        const Json& t = line["t"];
        // A value that is no number becomes -1 and falls to the same refusal as a negative time.
        const double seconds = t.is_number() ? t.get<double>() : -1;
        // Bounded before the conversion to a whole frame below. 0.11 s at 60 fps is 6.6 and lands
        // on frame 7, the first to start at or after that time.
        if (!std::isfinite(seconds) || seconds < 0 || seconds * fps > kLastFrame)
            return "\"t\" takes a number of seconds, 0 or more";
        // Frame n starts n frame durations after the start; the tolerance keeps 0.1 s at 60 fps at frame 6.
        action.frame = std::max(0LL, static_cast<long long>(std::ceil(seconds * fps - 1e-6)));
    }

    std::string found;
    for (const auto& [key, value] : line.items()) {
        if (key == "frame" || key == "t") continue;
        if (key == "for") {
            if (!line.contains("hold")) return "\"for\" belongs to a \"hold\" action";
            continue;
        }
        // Refusing unknown keys keeps a misspelled action from being ignored in silence.
        if (!IsAction(key))
            return fmt::format(
                "unknown action '{}' (actions: key, key_down, key_up, move, look, jump, hold, tap, "
                "state, screenshot, quit)",
                key);
        if (!found.empty())
            return fmt::format("has two actions, '{}' and '{}'; give one per line", found, key);
        found = key;
    }
    if (found.empty()) return "has no action";
    action.name = found;
    if (std::string error = ReadAction(line, action); !error.empty())
        return fmt::format("'{}' {}", found, error);
    return {};
}

}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, int fps) {
    std::string text, error;
    if (!InputFile::Read(file, kMaxScriptBytes, text, error)) {
        // A requested stop is not a fault of the script, so it is logged as information; the
        // caller tests StopSignal again to tell the two apart.
        if (StopSignal::Requested())
            Log::Info(fmt::format("Input script '{}' is not played: {}", file.string(), error));
        else
            Log::Error(fmt::format("Input script '{}' {}", file.string(), error));
        return std::nullopt;
    }
    return Parse(text, file.string(), fps);
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view fileName, int fps) {
    InputScript script;
    script.fileName_ = fileName;
    // One bad line does not end the loop: each bad line is logged, and only then is the script
    // refused as a whole.
    bool ok = true;
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Blank lines are skipped after they are counted, so reported numbers match the file; the
        // \r covers files with Windows line ends.
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        InputScriptAction action;
        action.line = lineNumber;
        if (std::string error = ReadLine(line, fps, action); !error.empty()) {
            Log::Error(fmt::format("Input script '{}' line {}: {}", fileName, lineNumber, error));
            ok = false;
            continue;
        }
        script.actions_.push_back(std::move(action));
    }
    if (!ok) return std::nullopt;
    std::stable_sort(
        script.actions_.begin(), script.actions_.end(),
        [](const InputScriptAction& a, const InputScriptAction& b) { return a.frame < b.frame; });
    return script;
}

bool InputScript::CheckGameValues() const {
    bool ok = true;
    for (const InputScriptAction& action : actions_) {
        // An empty string means the value is accepted; the loop goes on after a fault so that all
        // of them are logged in one run.
        const std::string error = InputScriptActions::CheckValue(action);
        if (error.empty()) continue;
        Log::Error(
            fmt::format("Input script '{}' line {}: '{}' {}", fileName_, action.line, action.name, error));
        ok = false;
    }
    return ok;
}

bool InputScript::CheckStateFiles(const std::filesystem::path& store) const {
    bool ok = true;
    for (const InputScriptAction& action : actions_) {
        // These two actions carry the path of a file to write as their text. GameApp calls this
        // before it opens the window, so an unusable path ends the run early.
        if (action.name != "state" && action.name != "screenshot") continue;
        const std::string problem = OutputFile::Problem(action.text, store);
        if (problem.empty()) continue;
        Log::Error(
            fmt::format("Input script '{}' line {}: '{}' {}", fileName_, action.line, action.name, problem));
        ok = false;
    }
    return ok;
}

}  // namespace engine
