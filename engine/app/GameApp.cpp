/*
 * Carries one run from options to exit code. Run prepares the data folder and the log, marks the
 * app as current and hands over to RunEngine, which loads the input script, opens the window,
 * starts the engine with its modules, loads the first scene and loops over frames. Set-up steps
 * added beforehand run just before and just after the first scene is loaded. Local objects own the
 * window and the engine, so an early return also tears them down, the engine first.
 */
#include "engine/app/GameApp.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <system_error>

#include "engine/anim/FootGrounding.h"
#include "engine/app/InputScriptActions.h"
#include "engine/app/ModuleTypes.h"
#include "engine/app/StateReport.h"
#include "engine/app/StopSignal.h"
#include "engine/app/internal/InputScript.h"
#include "engine/app/internal/InputScriptPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlEventPump.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Set by Run around RunEngine and null otherwise; the asserts use it to catch a nested run or the
// destruction of a running app.
GameApp* current = nullptr;

// The engine's own modules, in the order they depend on each other.
void InstallModules(Engine& engine, const AppOptions& options) {
    InputSystem::Install(engine);
    if (!options.headless) SdlEventPump::Install(engine);
    PhysicsWorld::Install(engine);
    // Foot grounding reaches the physics world through this probe. Triggers do not count as
    // ground, and on a miss the caller's ground is left as it was. The signed mask is converted
    // bit for bit: -1 becomes 0xFFFFFFFF.
    FootGrounding::SetDefaultProbe([](const Vector3& origin, const Vector3& direction, float maxDistance,
                                      int layerMask, GroundHit& ground) {
        RaycastHit hit;
        if (!Physics::Raycast(origin, direction, hit, maxDistance,
                              LayerMask(static_cast<uint32_t>(layerMask)), QueryTriggerInteraction::Ignore))
            return false;
        ground.point = hit.point;
        ground.normal = hit.normal;
        return true;
    });
    RenderSystem::Install(engine);
    TweenManager::Install(engine);
    NavigationSystem::Install(engine);
    AudioSystem::Install(engine, !options.headless);
    CameraBrain::Install(engine);
    UiSystem::Install(engine);
    InputScriptActions::Register("tap", [](const InputScriptAction& action) { UiQuery::Tap(action.text); });
    Resources::SetRoot(options.contentDir);
    RegisterModuleTypes();
    Resources::InstallSceneSource(engine.Scenes());
}

// Closes the window on each way out of RunEngine; open is false in a headless run, where none was
// created.
struct WindowCloser {
    bool open;
    ~WindowCloser() {
        if (open) Window::Destroy();
    }
};

// The drawing figures of a windowed run, for its last log line: what a player on this machine gets.
struct DrawTally {
    long long frames = 0;
    long long slowFrames = 0;  // busy for longer than a 60 Hz frame
    double frameSeconds = 0.0;
    double busySeconds = 0.0;
    double drawCalls = 0.0;
    double triangles = 0.0;
    double stateChanges = 0.0;
    double uploadBytes = 0.0;
    double culled = 0.0;

    void Add(const RenderStats& frame) {
        ++frames;
        if (frame.busySeconds > 1.0 / 60.0) ++slowFrames;
        frameSeconds += frame.frameSeconds;
        busySeconds += frame.busySeconds;
        drawCalls += frame.drawCalls;
        triangles += static_cast<double>(frame.triangles);
        stateChanges += frame.stateChanges;
        uploadBytes += static_cast<double>(frame.uploadBytes);
        culled += frame.culled;
    }

    void Report() const {
        if (frames == 0 || frameSeconds <= 0.0) return;
        const double n = static_cast<double>(frames);
        // For example, 600 frames in 10 s with 3 s busy and 30 slow ones read as 60.0 a second,
        // 5.00 ms busy and 5.0% over.
        Log::Info(fmt::format(
            "Drew {} frames at {:.1f} a second: {:.2f} ms busy a frame ({:.1f}% over 1/60 s), "
            "a frame {:.0f} draw calls, {:.0f} triangles, {:.0f} state changes, {:.1f} kB uploaded, "
            "{:.0f} renderers culled",
            frames, n / frameSeconds, busySeconds / n * 1000.0, 100.0 * slowFrames / n, drawCalls / n,
            triangles / n, stateChanges / n, uploadBytes / n / 1024.0, culled / n));
    }
};

// Frames that cover at least `seconds` of real time at `fps` (capped far beyond any run).
long long FramesFor(double seconds, int fps) {
    // 0.07 s at 100 fps comes out as 7.000000000000001, which ceil alone would make 8 frames; the
    // small subtraction keeps it at 7. A real fraction still rounds up: 0.01 s at 60 fps is 0.6,
    // so 1 frame.
    const double frames = std::ceil(seconds * fps - 1e-6);
    // The cap comes before the cast, as converting a double beyond the range of long long is
    // undefined.
    return frames < 1e15 ? static_cast<long long>(frames) : 1'000'000'000'000'000;
}

}  // namespace

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    ENGINE_ASSERT(current != this, "a GameApp is destroyed while it runs");
}

GameApp* GameApp::Current() {
    return current;
}

void GameApp::RequestStop() {
    StopSignal::Request();
}

// A step has to be added before its phase starts. A step must not add another one: RunSteps is
// iterating over this vector then, and growing it would invalidate the loop.
void GameApp::AddStartupStep(StartupPhase phase, std::function<void()> step) {
    steps_.emplace_back(phase, std::move(step));
}

void GameApp::RunSteps(StartupPhase phase) {
    for (auto& [when, step] : steps_)
        if (when == phase) step();
}

ExitCode GameApp::Run() {
    ENGINE_ASSERT(!current, "a second GameApp runs while one is running");
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec || !std::filesystem::is_directory(options_.dataDir, ec)) {
        Log::Error(fmt::format("--data-dir: cannot create the data folder '{}': {}",
                               options_.dataDir.string(), ec ? ec.message() : "a file is in the way"));
        return ExitCode::BadCommandLine;
    }
    const std::filesystem::path logFile = options_.dataDir / "roomrun.log";
    if (!Log::OpenFile(logFile))
        Log::Warning(
            fmt::format("Cannot open the log file '{}'; logging to the console only", logFile.string()));

    Log::Info(fmt::format("roomrun starts: {}, {} fps, seed {}, content '{}'",
                          options_.headless ? "headless" : "windowed", options_.fps, options_.seed,
                          options_.contentDir.string()));
    current = this;
    // A stop requested before the run (a signal while the options were read) is honoured by it.
    const ExitCode code = RunEngine();
    current = nullptr;
    // A stop left standing would end the next Run in this process before its first frame.
    StopSignal::Clear();
    // The engine's shutdown closed the log; this covers runs that ended before the engine started.
    Log::OpenFile({});
    return code;
}

ExitCode GameApp::RunEngine() {
    std::optional<InputScript> script;
    if (!options_.inputScript.empty()) {
        // Loaded before the window opens, so a malformed script ends the run without showing one.
        // The fps turns times in the script into frame numbers.
        script = InputScript::Load(options_.inputScript, options_.fps);
        // No script together with a pending stop means the wait for the file was cut short, which
        // is a normal end; InputScript has logged the reason.
        if (!script && StopSignal::Requested()) return ExitCode::Ok;
        if (!script || !script->CheckStateFiles(options_.StoreFile())) return ExitCode::BadInputScript;
    }

    const bool windowed = !options_.headless;
    WindowOptions windowOptions;
    windowOptions.width = options_.windowWidth;
    windowOptions.height = options_.windowHeight;
    windowOptions.gles = options_.gles;
    if (options_.renderScale) windowOptions.renderScale = *options_.renderScale;
    if (windowed && !Window::Create(windowOptions)) {
        Log::Error("Cannot open the game window (see above); run with --headless where there is no display");
        return ExitCode::Fatal;
    }
    // The window outlives the engine: it closes after the engine has shut down.
    const WindowCloser windowCloser{windowed};

    EngineSettings settings;
    settings.headless = !windowed;
    settings.fps = options_.fps;
    settings.seed = options_.seed;
    Engine engine(settings);
    if (!options_.screenshot.empty() && !windowed)
        Log::Warning(fmt::format("Screenshots need a window; '{}' is not taken in a headless run",
                                 options_.screenshot.string()));

    PlayerPrefs::Open(options_.StoreFile());
    InstallModules(engine, options_);
    RunSteps(StartupPhase::BeforeFirstScene);
    // The game's actions are known now, so are the values they take (the buttons a hold can press).
    std::optional<InputScriptPlayer> player;
    // CheckGameValues must come before the move, which hands the actions over to the player;
    // script is not used after it.
    if (script) {
        if (!script->CheckGameValues()) return ExitCode::BadInputScript;
        player.emplace(std::move(*script));
    }
    if (!engine.Scenes().LoadFirstScene("Main")) {
        Log::Error(fmt::format("Cannot start: the first scene \"Main\" is missing or broken under '{}'",
                               options_.contentDir.string()));
        return ExitCode::Fatal;
    }
    RunSteps(StartupPhase::AfterFirstScene);
    if (windowed && !options_.screenshot.empty())
        RenderSystem::RequestScreenshot(options_.screenshot, options_.screenshotFrame.value_or(0));

    // Both limits become a frame count and the smaller one wins: --frames 600 with --seconds 5 at
    // 60 fps stops at 300.
    std::optional<long long> lastFrame = options_.frames;
    if (options_.seconds) {
        const long long frames = FramesFor(*options_.seconds, options_.fps);
        lastFrame = lastFrame ? std::min(*lastFrame, frames) : frames;
    }
    // No swap has been timed before the first frame, so it is given one refresh period: about 16.7
    // ms at 60 Hz.
    double realSeconds = 1.0 / Screen::RefreshRate();
    DrawTally tally;
    for (;;) {
        const long long frame = Time::FrameCount();
        // Tested ahead of the frame, so --frames 0 runs none and a stop waits for the frame under
        // way to finish.
        if ((lastFrame && frame >= *lastFrame) || engine.QuitRequested() || StopSignal::Requested()) break;
        if (player) {
            // Due actions go in before Tick, so the frame they name sees them. A quit in the
            // script ends the run before that frame is ticked.
            player->RunDue(frame);
            if (player->QuitRequested()) break;
        }
        if (!windowed) {
            engine.Tick();
        } else {
            // A scripted or recorded run keeps the virtual clock so it plays out exactly as it does headless.
            const bool virtualClock = player || !options_.recordFile.empty();
            engine.Tick(virtualClock ? 1.0 / options_.fps : realSeconds);
            // The time returned here is what the next frame advances by when it does not use the
            // virtual clock.
            realSeconds = Window::Swap();
            tally.Add(RenderStats::LastFrame());
        }
    }
    Log::Info(fmt::format("roomrun stops after {} frames", Time::FrameCount()));
    if (windowed) tally.Report();
    for (const std::filesystem::path& file : RenderSystem::PendingScreenshots())
        Log::Warning(
            fmt::format("The screenshot '{}' was not taken: the run ended before its frame", file.string()));

    // Written while the engine is still alive, as the locals are destroyed only on return. The
    // early returns above write no state file.
    if (!options_.stateOut.empty() && !StateReport::Write(options_.stateOut)) return ExitCode::Fatal;
    return ExitCode::Ok;
}

}  // namespace engine
