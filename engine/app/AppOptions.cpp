/*
 * Turns the command line into an AppOptions, or into an exit code with a message when the run must
 * not start. Parse copies the defaults, lets CLI11 check values with the validators below, puts
 * the given values over the defaults and then checks what depends on several options or on the
 * disk. That order matters: the preferences store's path follows from the data folder and a
 * scene's file from the content folder, so both folders must be final first. CLI11's parse
 * exceptions do not leave Parse; they become results without options.
 */
#include "engine/app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <system_error>

#include <fmt/format.h>

#include "engine/app/InputFile.h"
#include "engine/app/OutputFile.h"
#include "engine/app/StopSignal.h"
#include "engine/core/RecordJson.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Far beyond any run.
constexpr unsigned long long kMaxFrames = 1'000'000'000'000'000;

AppOptionsResult Fail(std::string message) {
    return AppOptionsResult{std::nullopt, ExitCode::BadCommandLine, std::move(message)};
}

// Digits only, in [min, max]: CLI11 alone would read "-1" as a huge unsigned seed.
bool ParseWindowSize(const std::string& value, int& width, int& height) {
    // "1280x720" splits at index 4 into "1280" and "720". At most five characters are let through
    // on either side, so std::stoi below cannot overflow and throw. A second x, as in "1x2x3",
    // stays in the height part and fails its digit check.
    const size_t x = value.find('x');
    if (x == std::string::npos || x == 0 || x + 1 == value.size() || x > 5 || value.size() - x - 1 > 5)
        return false;
    const std::string w = value.substr(0, x), h = value.substr(x + 1);
    if (w.find_first_not_of("0123456789") != std::string::npos ||
        h.find_first_not_of("0123456789") != std::string::npos)
        return false;
    width = std::stoi(w);
    height = std::stoi(h);
    return width >= 1 && width <= 16384 && height >= 1 && height <= 16384;
}

// Builds a check for a whole number from min to max, with the wording of its refusal. A CLI11
// validator returns an empty string to accept a value and the error text to refuse it.
CLI::Validator WholeNumber(unsigned long long min, unsigned long long max, std::string wanted) {
    return CLI::Validator(
        [min, max, wanted](const std::string& value) -> std::string {
            // strtoull sets errno on overflow but does not reset it, so an older ERANGE would
            // refuse a good number.
            errno = 0;
            const unsigned long long number = std::strtoull(value.c_str(), nullptr, 10);
            // A number beyond 64 bits comes back as the largest one, which the seed's maximum
            // would let pass: 18446744073709551616 is caught by ERANGE alone. The digit test
            // refuses signs, spaces and trailing text, which strtoull would accept or ignore.
            if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos ||
                errno == ERANGE || number < min || number > max)
                return fmt::format("takes {}; got '{}'", wanted, value);
            return {};
        },
        "NUMBER");
}

// Every option that takes a value refuses an empty one: '' would otherwise quietly mean "left out" (the
// default profile's data folder, no state file).
CLI::Validator NotEmpty() {
    return CLI::Validator(
        [](const std::string& value) -> std::string {
            return value.empty() ? "takes a value; got an empty one" : std::string();
        },
        "");
}

CLI::Validator PositiveSeconds() {
    return CLI::Validator(
        [](const std::string& value) -> std::string {
            char* end = nullptr;
            const double seconds = std::strtod(value.c_str(), &end);
            // strtod stops at the first character it cannot use, so "5s" leaves end at the s and
            // is refused. It also reads "inf" and "nan", hence the finite test. An empty text
            // leaves end on the terminator and needs a test of its own.
            if (value.empty() || *end != '\0' || !std::isfinite(seconds) || seconds <= 0)
                return fmt::format("takes a number of seconds above 0; got '{}'", value);
            return {};
        },
        "SECONDS");
}

// WIDTHxHEIGHT in pixels, each from 1 to 16384.
CLI::Validator WindowSize() {
    return CLI::Validator(
        [](const std::string& value) -> std::string {
            int width = 0, height = 0;
            if (!ParseWindowSize(value, width, height))
                return fmt::format(
                    "takes WIDTHxHEIGHT in pixels (1 to 16384 each), e.g. 1280x720 or 720x1280; "
                    "got '{}'",
                    value);
            return {};
        },
        "WxH");
}

CLI::Validator RenderScale() {
    return CLI::Validator(
        [](const std::string& value) -> std::string {
            char* end = nullptr;
            const double scale = std::strtod(value.c_str(), &end);
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // refused. Both ends are allowed: 0.25 and 1 pass.
            if (value.empty() || *end != '\0' || !(scale >= 0.25 && scale <= 1.0))
                return fmt::format("takes a fraction of the window's resolution from 0.25 to 1; got '{}'",
                                   value);
            return {};
        },
        "SCALE");
}

// A file the run will write: a regular file or none yet, not the preferences store, and its folder either
// exists or can be made (the run makes it, so a state file can live in a data folder that the run itself
// creates).
std::string CheckWritablePath(const char* option, const fs::path& file, const fs::path& store) {
    std::error_code ec;
    if (std::string problem = OutputFile::Problem(file, store); !problem.empty())
        return fmt::format("{}: {}", option, problem);
    // Climbs to the nearest folder that exists, as the ones below it can be created. For
    // out/a/state.json with only out on disk, out/a is missing, out is a directory and the walk
    // ends. A bare file name has an empty parent, so no folder is checked.
    for (fs::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (fs::exists(folder, ec)) {
            if (!fs::is_directory(folder, ec))
                return fmt::format("{}: '{}' is a file, so '{}' cannot be made there", option,
                                   folder.string(), file.string());
            break;
        }
        // The root is its own parent: without this the walk would not end if even the root cannot
        // be queried.
        if (folder == folder.parent_path()) break;
    }
    return {};
}

// Service settings are a page of text; a larger file is not one.
constexpr std::size_t kMaxConfigBytes = 1024 * 1024;

// Reads the service settings and checks they are one JSON object; returns an error, or empty.
std::string ReadConfig(const fs::path& file, std::string& text) {
    std::string error;
    if (!InputFile::Read(file, kMaxConfigBytes, text, error))
        return fmt::format("--config: '{}' {}", file.string(), error);
    // The parsed value is used for the checks only and then dropped; text keeps the JSON as it was
    // read, and Parse hands that on as configText.
    const std::optional<nlohmann::json> parsed = ParseJson<nlohmann::json>(text, error);
    if (!parsed)
        return fmt::format("--config: '{}' is not valid JSON ({}); fix its syntax", file.string(), error);
    if (!parsed->is_object())
        return fmt::format("--config: '{}' must hold one JSON object of service settings", file.string());
    return {};
}

}  // namespace

fs::path AppOptions::StoreFile() const {
    return dataDir / "prefs.db";
}

fs::path AppOptions::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over like an unset one, so the folder does not depend on
    // where the game was started.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "roomrun";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "roomrun";
    return {};
}

AppOptionsResult AppOptions::Parse(const std::vector<std::string>& args, const Defaults& defaults) {
    AppOptions options;
    options.contentDir = defaults.contentDir;
    options.dataDir = defaults.dataDir;
    std::string dataDir, contentDir, inputScript, stateOut, screenshot, config;
    long long frames = 0, screenshotFrame = 0;
    double seconds = 0;

    CLI::App app{"Roomrun, a 3D obstacle-course game.", args.empty() ? "roomrun" : args[0]};
    app.add_flag("--headless", options.headless, "No window, graphics or audio device; virtual clock");
    // The pointer is kept to ask later whether the option was given: --frames 0 is a valid limit
    // that the value alone could not tell from its initial 0.
    CLI::Option* framesOption =
        app.add_option("--frames", frames, "Stop after N frames")
            ->check(WholeNumber(0, kMaxFrames, "a whole number of frames, 0 or more"));
    CLI::Option* secondsOption =
        app.add_option("--seconds", seconds, "Stop after S seconds of real time")->check(PositiveSeconds());
    // Zero has to be refused because the run divides by fps to get a frame's length.
    app.add_option("--fps", options.fps, "Frames per second of the clock (1 to 1000)")
        ->check(WholeNumber(1, 1000, "a whole number from 1 to 1000"));
    app.add_option("--data-dir", dataDir, "Folder of the preferences store, the log and the analytics sink");
    app.add_option("--content", contentDir, "Content folder (the resource catalogue root)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "Random generator seed")
        ->check(WholeNumber(0, UINT64_MAX, "a whole number, 0 or more"));
    app.add_option("--input-script", inputScript, "JSON Lines file of scripted input")
        ->check(CLI::ExistingFile);
    app.add_option("--state-out", stateOut, "Write a JSON summary of the game's state here at exit");
    CLI::Option* screenshotOption =
        app.add_option("--screenshot", screenshot, "Save a picture of frame --at");
    CLI::Option* atOption = app.add_option("--at", screenshotFrame, "Frame of the --screenshot")
                                ->check(WholeNumber(0, kMaxFrames, "a frame number, 0 or more"));
    // Each needs the other, so a picture without a frame, or a frame without a picture, is a
    // command line error.
    screenshotOption->needs(atOption);
    atOption->needs(screenshotOption);
    app.add_option("--config", config, "JSON file of service settings")->check(CLI::ExistingFile);
    app.add_flag("--autoplay", options.autoplay, "A built-in pilot plays the course");
    std::string window;
    double renderScale = 1.0;
    app.add_option("--window", window, "Window size in pixels, WIDTHxHEIGHT (720x1280: portrait)")
        ->check(WindowSize());
    app.add_flag("--gles", options.gles, "An OpenGL ES 3.0 context, as on phones");
    CLI::Option* renderScaleOption =
        app.add_option(
               "--render-scale", renderScale,
               "Draw the world at this fraction of the window's resolution (0.25 to 1); the UI stays sharp")
            ->check(RenderScale());
    app.add_option(
        "--scene", options.startScene,
        "Show this scene of content/scenes in place of the first world (BotPreview: the bot models)");
    // After the checks of their own, which refuse an empty value in their words already.
    for (CLI::Option* option : app.get_options())
        if (option->get_items_expected_min() > 0) option->check(NotEmpty());

    // These pointers borrow from the strings of args, which must stay unchanged until the parse is
    // over.
    std::vector<const char*> argv;
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    if (argv.empty()) argv.push_back("roomrun");
    try {
        // CallForHelp derives from ParseError, so its handler has to come first or --help would
        // end as a bad command line.
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp&) {
        return AppOptionsResult{std::nullopt, ExitCode::Ok, app.help()};
    } catch (const CLI::ParseError& error) {
        return Fail(error.what());
    }

    if (framesOption->count()) options.frames = frames;
    if (secondsOption->count()) options.seconds = seconds;
    if (!dataDir.empty()) options.dataDir = dataDir;
    if (!contentDir.empty()) options.contentDir = contentDir;
    options.inputScript = inputScript;
    options.stateOut = stateOut;
    options.screenshot = screenshot;
    if (atOption->count()) options.screenshotFrame = screenshotFrame;
    options.configFile = config;
    // The result can be ignored: the WindowSize check has already accepted this text.
    if (!window.empty()) ParseWindowSize(window, options.windowWidth, options.windowHeight);
    if (renderScaleOption->count()) options.renderScale = static_cast<float>(renderScale);

    std::error_code ec;
    if (options.dataDir.empty())
        return Fail("--data-dir: no data folder is known (HOME is not set); pass --data-dir DIR");
    // A folder that does not exist yet passes: GameApp::Run creates it.
    if (fs::exists(options.dataDir, ec) && !fs::is_directory(options.dataDir, ec))
        return Fail(fmt::format("--data-dir: '{}' is a file, not a folder", options.dataDir.string()));
    // CLI11 has checked only a folder given with --content; this also covers the default one.
    if (!fs::is_directory(options.contentDir, ec))
        return Fail(fmt::format("--content: the content folder '{}' does not exist; pass --content DIR",
                                options.contentDir.string()));
    // Refusing separators and a leading dot rules out names like ../Main, so the lookup below
    // stays inside the scenes folder.
    if (options.startScene.find_first_of("/\\") != std::string::npos || options.startScene.starts_with("."))
        return Fail(fmt::format("--scene: '{}' is a path; name a scene of scenes/, such as BotPreview",
                                options.startScene));
    if (!options.startScene.empty() &&
        !fs::is_regular_file(options.contentDir / "scenes" / (options.startScene + ".json"), ec))
        return Fail(
            fmt::format("--scene: there is no scene '{}' under '{}'; name a file of scenes/ without .json",
                        options.startScene, (options.contentDir / "scenes").string()));
    // An empty path means that no file was asked for. StoreFile is passed so that the output
    // cannot be pointed at the preferences store.
    if (!options.stateOut.empty())
        if (std::string error = CheckWritablePath("--state-out", options.stateOut, options.StoreFile());
            !error.empty())
            return Fail(error);
    if (!options.screenshot.empty())
        if (std::string error = CheckWritablePath("--screenshot", options.screenshot, options.StoreFile());
            !error.empty())
            return Fail(error);
    // Read last, since the file may be a pipe that keeps the run waiting; a mistake in another
    // option is reported before that.
    if (!options.configFile.empty())
        if (std::string error = ReadConfig(options.configFile, options.configText); !error.empty())
            // A stop while the config is awaited ends the run as a stop does, quietly.
            return StopSignal::Requested() ? AppOptionsResult{std::nullopt, ExitCode::Ok, {}} : Fail(error);
    return AppOptionsResult{std::move(options), ExitCode::Ok, {}};
}

}  // namespace engine
