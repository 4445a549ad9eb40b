#pragma once
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/UpdateMode.h"

namespace engine {

class Object;

// The settings, callbacks and controls shared by tweens and sequences, written to chain:
//   Tweens::Move(transform(), point, 0.5f).SetEase(Ease::OutBack).SetId("door").OnComplete(open);
// A handle is weak: once its tween has finished or been killed, every call is harmless and does nothing.
// Timing settings (loops, delay, speed) only take effect before the tween starts; a tween placed in a
// sequence is driven by the sequence, so its controls do nothing and its clock is the sequence's.
template <class Self>
class BasicTween {
  public:
    Self& SetEase(Ease ease);
    Self& SetEase(EaseCurve curve);
    // Number of passes, -1 for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds before the tween starts (before the first pass only), on the tween's own clock.
    Self& SetDelay(float seconds);
    // The duration given at creation becomes a speed: units (metres, degrees, value) per second.
    Self& SetSpeedBased(bool speedBased = true);
    // The end value given at creation becomes an offset from the start value.
    Self& SetRelative(bool relative = true);
    // The group identifier that Tweens::Kill, Tweens::Complete and Tweens::IsTweening look for.
    Self& SetId(TweenId id);
    Self& SetUpdate(UpdateMode mode);
    // True: real time (runs while the game is paused); false: game time.
    Self& SetUpdate(bool ignoreTimeScale);
    // Ties the tween to an object: once that object is destroyed the tween stops at its next update
    // without calling anything. Transform tweens are tied to their transform already.
    Self& SetTarget(const Object* target);
    // Kill the tween when it completes (the default); false keeps it for Restart or Rewind.
    Self& SetAutoKill(bool autoKill);

    // After the delay, when the tween first starts.
    Self& OnStart(std::function<void()> callback);
    // After every update that moved the tween.
    Self& OnUpdate(std::function<void()> callback);
    // At the end of every pass.
    Self& OnStepComplete(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    // When the tween is killed, by Kill or after completing; never when its target was destroyed.
    Self& OnKill(std::function<void()> callback);
    // Paths: the index of each waypoint passed (0 at the start of every pass).
    Self& OnWaypointChange(std::function<void(int)> callback);

    void Pause();
    void Play();
    // From the start again (delay included), playing; Rewind does the same and pauses.
    void Restart();
    void Rewind();
    // Stops the tween; with `complete`, it first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    // Jumps to the end and runs the completion (a tween looping for ever ends its current pass).
    void Complete();

    // Not yet killed (a completed tween stays active only without auto-kill).
    bool IsActive() const;
    // Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played since the delay ended; of the current pass only when `includeLoops` is false.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of all passes (infinity when looping for ever) or of one pass. A speed-based tween knows
    // its duration once it has started.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    explicit operator bool() const { return IsActive(); }
    TweenHandle Handle() const { return handle_; }

  protected:
    BasicTween() = default;
    explicit BasicTween(TweenHandle handle) : handle_(handle) {}
    Self& Me() { return static_cast<Self&>(*this); }

    TweenHandle handle_;
};

}  // namespace engine
