#pragma once
#include <functional>
#include <memory>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/TweenSlot.h"

namespace engine {

class Engine;
class Object;

// Owns every tween and advances them in the engine's frame: game and real-time tweens in the tween
// phase, physics tweens in each fixed step. Tweens live in a pool of slots reused through a free list,
// so updating allocates nothing. Killing is safe anywhere, callbacks included: a killed tween is skipped
// at once and its slot freed when the current update or call returns. An engine shutdown drops every
// tween without calling anything, so each engine starts with none.
class TweenManager {
  public:
    // Hooks the updates into `engine`'s frame. The first tween of an engine does it when nobody has.
    static void Install(Engine& engine);

    // For the handles and factories of this module.
    enum class Placement { Append, Join, Insert };
    static TweenHandle Create(TweenSlot::Kind kind, std::unique_ptr<TweenPlugin> plugin, float duration);
    // The tween named by `handle` while it is alive, else null.
    static TweenSlot* Find(TweenHandle handle);
    static void SetMode(TweenHandle handle, UpdateMode mode);
    static void Kill(TweenHandle handle, bool complete);
    static void Complete(TweenHandle handle);
    static void Rewind(TweenHandle handle, bool play);
    static void Place(TweenHandle sequence, TweenHandle tween, Placement placement, double at);
    static void PlaceCallback(TweenHandle sequence, std::function<void()> callback, bool append, double at);
    static void AppendInterval(TweenHandle sequence, double seconds);

    static int Kill(const TweenId& id, bool complete);
    static int Complete(const TweenId& id);
    static int KillTarget(const Object* target, bool complete);
    static void KillAll(bool complete);
    static int ActiveCount();
    static bool IsTweening(const TweenId& id);
};

}  // namespace engine
