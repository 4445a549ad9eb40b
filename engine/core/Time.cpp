/*
 * Answers time queries from a single clock that the engine loop drives through Internal. Sums are
 * kept in double and narrowed to float on reading, so adding many small steps loses little
 * precision.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
constexpr double kMaximumFrameSeconds = 1.0 / 3.0;
}

Time::Clock& Time::Internal() {
    // StaticReset::ResetAll drops this value, so the next run starts from the defaults; a
    // reference kept across a shutdown would dangle.
    static Static<Clock> clock;
    return *clock;
}

void Time::Clock::BeginFrame(double realSeconds) {
    inFrame = true;
    // A stall of 2 s counts as 1/3 s on both clocks, and a negative duration as 0. At time scale
    // 0.5 that stall adds about 0.167 s of game time.
    const double step = std::clamp(realSeconds, 0.0, kMaximumFrameSeconds);
    unscaledDeltaTime = step;
    realTime += step;
    deltaTime = step * timeScale;
    gameTime += deltaTime;
}

float Time::GameTime() {
    const Clock& c = Internal();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.gameTime);
}
float Time::DeltaTime() {
    const Clock& c = Internal();
    return static_cast<float>(c.inFixedStep ? c.fixedDeltaTime : c.deltaTime);
}
float Time::RealTime() {
    return static_cast<float>(Internal().realTime);
}
float Time::UnscaledDeltaTime() {
    return static_cast<float>(Internal().unscaledDeltaTime);
}
float Time::TimeScale() {
    return static_cast<float>(Internal().timeScale);
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so game time never runs backwards.
    Internal().timeScale = std::max(0.f, scale);
}
long long Time::FrameCount() {
    return Internal().frameCount;
}
float Time::FixedDeltaTime() {
    return static_cast<float>(Internal().fixedDeltaTime);
}
bool Time::InFixedStep() {
    return Internal().inFixedStep;
}
int Time::ScreenRefreshRate() {
    return Internal().screenRefreshRate;
}
int Time::TargetFrameRate() {
    return Internal().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    Internal().targetFrameRate = fps;
}
bool Time::NeverSleep() {
    return Internal().neverSleep;
}
void Time::SetNeverSleep(bool neverSleep) {
    Internal().neverSleep = neverSleep;
}

}  // namespace engine
