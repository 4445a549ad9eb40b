#pragma once

namespace engine {

// The two clocks of the game. Game time is scaled by the time scale and stands still at 0; real time
// is unscaled. Headless runs advance real time by a fixed frame duration (a virtual clock), so runs are
// identical and a one-second real-time wait costs 60 frames, not a second. All values in seconds.
class Time {
  public:
    // Game time at the start of this frame (during a fixed step: the fixed step's time).
    static float GameTime();
    // Game seconds this frame covers (during a fixed step: the fixed step duration).
    static float DeltaTime();
    // Real seconds since the engine started, at the start of this frame.
    static float RealTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Index of the current frame, 0 in the first frame; after a run, the number of frames run.
    static long long FrameCount();
    static float FixedDeltaTime();
    static bool InFixedStep();
    // Refresh rate of the screen (60 when there is none) and the frame rate the loop aims for.
    static int ScreenRefreshRate();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The screen never dims while the game runs when true.
    static bool NeverSleep();
    static void SetNeverSleep(bool neverSleep);

    // Driven by the engine loop.
    struct Clock;
    static Clock& Internal();
};

struct Time::Clock {
    double gameTime = 0;
    double deltaTime = 0;
    double realTime = 0;
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    long long frameCount = 0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    bool inFixedStep = false;
    int screenRefreshRate = 60;
    int targetFrameRate = -1;
    bool neverSleep = false;
    bool inFrame = false;

    // Starts a frame of `realSeconds` (clamped so a stall does not flood the game with fixed steps).
    void BeginFrame(double realSeconds);
    void EndFrame() {
        ++frameCount;
        inFrame = false;
    }
    // The frame a wait started in: between frames (tests, start-up) that is the frame just run.
    long long CurrentFrame() const { return inFrame ? frameCount : frameCount - 1; }
};

}  // namespace engine
