#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/UpdateMode.h"

namespace engine {

// One tween in the manager's pool. Handles name a slot by index and generation; the generation changes
// whenever the slot is freed, so an old handle never reaches the slot's next tween.
struct alignas(128) TweenSlot {
    enum class Kind { Tweener, Sequence, Interval };
    static constexpr uint32_t kNoParent = std::numeric_limits<uint32_t>::max();

    // A tween or a callback placed on a sequence's timeline.
    struct Item {
        double start = 0;
        uint32_t index = 0;
        uint32_t generation = 0;
        std::function<void()> callback;  // set for callbacks; index/generation for tweens
        double end = 0;
    };

    // Read by every update: kept together in the first two cache lines of the slot (one pair that the
    // processor fetches together), so that a frame's pass over thousands of tweens reads little beside
    // them. Callbacks and group data come after.
    uint32_t generation = 1;
    uint32_t parent = kNoParent;  // the sequence holding it
    bool inUse = false;
    bool killed = false;
    bool playing = true;
    bool begun = false;
    bool completed = false;
    bool autoKill = true;
    bool speedBased = false;
    bool relative = false;
    // Whether these callbacks or the curve may be set: the update tests a flag here instead of reaching
    // for the std::function further down. Set with them, never cleared by running them.
    bool hasOnUpdate = false;
    bool hasOnWaypointChange = false;
    bool hasCurve = false;
    Kind kind = Kind::Tweener;
    UpdateMode mode = UpdateMode::Game;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    int loops = 1;  // negative: for ever
    int pass = 0;
    TweenPlugin* plugin = nullptr;   // owned by `ownedPlugin`
    const Lifeline* life = nullptr;  // `targetLife`'s, read without touching the shared count
    double duration = 0;  // one pass, seconds; a speed in units per second until a speed-based tween begins
    double elapsed = 0;   // after the delay, over all passes
    double delay = 0;
    double delayElapsed = 0;
    double perSecond =
        0;  // tweeners, once begun: 1 / duration, so that a frame multiplies instead of dividing
    double timeline = -1;  // sequences: timeline position of the current pass; -1 before it begins

    std::function<void()> onUpdate;
    std::function<void(int)> onWaypointChange;
    EaseCurve curve;
    std::unique_ptr<TweenPlugin> ownedPlugin;
    std::shared_ptr<Lifeline> targetLife;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;

    // Read at start, end and by group operations.
    const Object* target = nullptr;
    TweenId id;
    std::function<void()> onStart;
    std::function<void()> onKill;
    std::vector<Item> items;
    double lastItemStart = 0;

    bool Infinite() const { return loops < 0; }
    double Total() const {
        return Infinite() ? std::numeric_limits<double>::infinity() : duration * static_cast<double>(loops);
    }
    bool TargetLost() const { return life && !life->alive; }
    bool Alive() const { return inUse && !killed && !TargetLost(); }
};

}  // namespace engine
