#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/ExitCode.h"

namespace engine {

struct AppOptionsResult;

// How one run of the game is set up, from the command line.
struct AppOptions {
    bool headless = false;              // no window, GL or audio device; virtual clock
    std::optional<long long> frames;    // stop after this many frames
    std::optional<double> seconds;      // stop once this much real time has run
    int fps = 60;                       // frames per real second of the virtual clock
    std::filesystem::path dataDir;      // preferences store, log and analytics sink
    std::filesystem::path contentDir;   // root of the resource catalogue
    uint64_t seed = 0;                  // random generator seed
    std::filesystem::path inputScript;  // JSON Lines of scripted input; empty: none
    std::filesystem::path stateOut;     // state file written at exit; empty: none
    std::filesystem::path screenshot;   // picture taken at screenshotFrame; empty: none
    std::optional<long long> screenshotFrame;
    std::filesystem::path configFile;  // service settings; empty: none
    std::string configText;            // the settings file's JSON text, checked to parse
    bool autoplay = false;             // the built-in pilot plays the course
    int windowWidth = 1280;            // the window's size in pixels (portrait when taller than wide)
    int windowHeight = 720;
    bool gles = false;                 // an OpenGL ES 3.0 context, as on phones
    std::optional<float> renderScale;  // the world's share of the window's resolution; none: the default
    std::string startScene;  // a scene of content/scenes shown in place of the first world; empty: none

    // What the command line gives when an option is left out.
    struct Defaults {
        std::filesystem::path contentDir;
        std::filesystem::path dataDir;
    };

    // args[0] is the program name.
    static AppOptionsResult Parse(const std::vector<std::string>& args, const Defaults& defaults);

    // The preferences store of the data folder.
    std::filesystem::path StoreFile() const;

    // $XDG_DATA_HOME/roomrun, else ~/.local/share/roomrun; empty when neither is set.
    static std::filesystem::path DefaultDataDir();
};

// Options to run with, or an exit: help (code 0), a stop requested while the config was read (code 0, no
// message) or an error naming the option (code 2).
struct AppOptionsResult {
    std::optional<AppOptions> options;
    ExitCode exitCode = ExitCode::Ok;
    std::string message;
};

}  // namespace engine
