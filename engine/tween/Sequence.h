#pragma once
#include <functional>

#include "engine/tween/BasicTween.h"
#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens and callbacks played as one tween (Tweens::Sequence()). Build it before it starts:
//   Tweens::Sequence().Append(grow).Join(fade).AppendInterval(0.2f).Append(shrink).AppendCallback(done);
// A tween placed in it must not have started, must not loop for ever and must not be speed-based; its
// own settings (ease, loops, delay) still apply inside the sequence. Callbacks fire when play passes them
// forwards. A sequence's own ease is always linear.
class Sequence : public BasicTween<Sequence> {
  public:
    Sequence() = default;
    explicit Sequence(TweenHandle handle) : BasicTween(handle) {}

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the same time as the tween or callback placed last.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

    // The sequence as a plain tween handle (to keep in a Tween field, or to nest it in another sequence).
    operator Tween() const { return Tween(handle_); }
};

}  // namespace engine
