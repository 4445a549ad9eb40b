#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

using Kind = TweenSlot::Kind;

// Frame times add up in doubles (60 frames of 1/60 s); this much short of a boundary counts as on it,
// so a one-second tween ends on the 60th frame and not the 61st.
constexpr double kEpsilon = 1e-6;

struct Entry {
    uint32_t index;
    uint32_t generation;
};

// Slots in fixed chunks: they stay in place while callbacks make new tweens (references held across a
// callback stay valid), and finding one costs a shift and a mask.
class SlotStore {
  public:
    TweenSlot& operator[](uint32_t index) { return chunks_[index >> kShift][index & kMask]; }
    uint32_t size() const { return size_; }
    void emplace_back() {
        if ((size_ & kMask) == 0) chunks_.push_back(std::make_unique<TweenSlot[]>(kMask + 1));
        ++size_;
    }

  private:
    static constexpr uint32_t kShift = 7;
    static constexpr uint32_t kMask = (1u << kShift) - 1;
    std::vector<std::unique_ptr<TweenSlot[]>> chunks_;
    uint32_t size_ = 0;
};

struct State {
    SlotStore slots;
    std::vector<uint32_t> freeSlots;
    std::vector<Entry> active;  // top-level tweens, in the order they were made
    std::vector<uint32_t> pendingRelease;
    int busy = 0;
    bool compact = false;
    // Physics tweens may exist: without any, the fixed steps skip the pass over all tweens.
    bool physics = false;
    Engine* engine = nullptr;

    State() {
        StaticReset::Register([this] { Reset(); });
    }

    void Reset() {
        for (uint32_t i = 0; i < slots.size(); ++i)
            if (slots[i].inUse && slots[i].parent == TweenSlot::kNoParent) pendingRelease.push_back(i);
        active.clear();
        busy = 0;
        physics = false;
        engine = nullptr;
        ReleasePending();
        compact = false;
    }

    void ReleasePending();
    void Release(uint32_t index);
};

State state;

TweenSlot& Slot(uint32_t index) {
    return state.slots[index];
}

bool IsCurrent(const Entry& entry) {
    const TweenSlot& slot = Slot(entry.index);
    return slot.generation == entry.generation && slot.inUse && !slot.killed &&
           slot.parent == TweenSlot::kNoParent;
}

void State::Release(uint32_t index) {
    TweenSlot& slot = slots[index];
    if (!slot.inUse) return;
    for (const TweenSlot::Item& item : slot.items)
        if (!item.callback && slots[item.index].generation == item.generation &&
            slots[item.index].parent == index)
            Release(item.index);
    // Empty the slot before the old callbacks are destroyed: their captures may call back in here.
    TweenSlot old = std::move(slot);
    slot = TweenSlot{};
    slot.generation = old.generation + 1 == 0 ? 1 : old.generation + 1;
    freeSlots.push_back(index);
}

void State::ReleasePending() {
    ++busy;
    while (!pendingRelease.empty()) {
        const uint32_t index = pendingRelease.back();
        pendingRelease.pop_back();
        Release(index);
    }
    --busy;
    if (compact && busy == 0) {
        std::erase_if(active, [](const Entry& e) { return !IsCurrent(e); });
        compact = false;
    }
}

// Held by every operation that may run callbacks: slots killed meanwhile are freed when the outermost
// operation ends, never under a running callback.
class Busy {
  public:
    Busy() { ++state.busy; }
    ~Busy() {
        if (--state.busy == 0) state.ReleasePending();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

void ScheduleRelease(uint32_t index) {
    state.compact = true;
    state.pendingRelease.push_back(index);
    if (state.busy == 0) state.ReleasePending();
}

// A tween whose target is gone leaves without a word: its callbacks may reach into the dead object.
void Drop(uint32_t index) {
    TweenSlot& slot = Slot(index);
    if (!slot.inUse || slot.killed) return;
    slot.killed = true;
    if (slot.parent == TweenSlot::kNoParent) ScheduleRelease(index);
}

// Runs a callback of a slot. It runs moved out of the slot, so that it may replace itself (OnComplete
// set from inside OnComplete) without destroying the function being run; a callback that calls itself
// again through the tween is skipped.
template <class... Args>
void Invoke(uint32_t index, std::function<void(Args...)> TweenSlot::*callback, Args... args) {
    TweenSlot& slot = Slot(index);
    if (!(slot.*callback)) return;
    const uint32_t generation = slot.generation;
    std::function<void(Args...)> running = std::move(slot.*callback);
    slot.*callback = nullptr;
    running(args...);
    // Slots are freed only after the outermost call, so the generation still names this tween.
    TweenSlot& after = Slot(index);
    if (after.generation == generation && !(after.*callback)) after.*callback = std::move(running);
}

bool Fire(uint32_t index, std::function<void()> TweenSlot::*callback) {
    if (!Slot(index).Alive()) return false;
    Invoke(index, callback);
    return Slot(index).Alive();
}

void KillSlot(uint32_t index, bool complete);
bool Goto(uint32_t index, double target, bool callbacks);
bool Rewind(uint32_t index);

class Waypoints final : public TweenPlugin::WaypointSink {
  public:
    explicit Waypoints(uint32_t index) : index_(index) {}
    bool Reached(int waypoint) override {
        if (!Slot(index_).Alive()) return false;
        Invoke(index_, &TweenSlot::onWaypointChange, waypoint);
        return Slot(index_).Alive();
    }

  private:
    uint32_t index_;
};

bool Begin(uint32_t index, bool callbacks) {
    TweenSlot& slot = Slot(index);
    slot.begun = true;
    if (slot.kind == Kind::Tweener) {
        slot.plugin->Begin(slot.relative);
        if (slot.speedBased) {
            const double speed = slot.duration;
            if (speed <= 0)
                Log::Error(
                    fmt::format("Tween: speed-based tween with speed {}; it ends at once. Give it a speed "
                                "above 0 (units per second).",
                                speed));
            slot.duration = speed > 0 ? slot.plugin->Length() / speed : 0;
        }
        slot.perSecond = slot.duration > 0 ? 1 / slot.duration : 0;
    }
    if (slot.Infinite() && slot.duration <= 0) {
        Log::Error("Tween: a tween of no duration cannot loop for ever; it plays once. Give it a duration.");
        slot.loops = 1;
    }
    return callbacks ? Fire(index, &TweenSlot::onStart) : slot.Alive();
}

// Moves a child of a sequence to `local` seconds of its own timeline (its delay included).
void ChildGoto(uint32_t index, double local, bool callbacks) {
    TweenSlot& child = Slot(index);
    const double played = local - child.delay;
    // At or before its start a child that has played goes back to its start pose (paths report
    // waypoint 0 again when they set off next time).
    if (played < 0 || (played == 0 && child.begun)) {
        if (child.begun) Rewind(index);
        return;
    }
    Goto(index, played, callbacks);
}

bool ChildUsable(const TweenSlot::Item& item) {
    const TweenSlot& child = Slot(item.index);
    return child.generation == item.generation && child.Alive();
}

// Moves a sequence's timeline from where it stands to `to`, driving its children in time order
// (reverse order backwards, so that the earliest tween of a property has the last word at the start).
bool MoveTimeline(uint32_t index, double to, bool callbacks) {
    TweenSlot& sequence = Slot(index);
    const double from = sequence.timeline;
    sequence.timeline = to;
    const size_t count = sequence.items.size();
    if (to >= from) {
        for (size_t i = 0; i < count; ++i) {
            const TweenSlot::Item& item = sequence.items[i];
            if (item.start > to + kEpsilon) break;
            if (item.callback) {
                if (callbacks && item.start > from + kEpsilon) {
                    item.callback();
                    if (!Slot(index).Alive()) return false;
                }
                continue;
            }
            if (!ChildUsable(item)) continue;
            if (Slot(item.index).completed && item.end <= from + kEpsilon) continue;
            ChildGoto(item.index, to - item.start, callbacks);
            if (!Slot(index).Alive()) return false;
        }
    } else {
        for (size_t i = count; i-- > 0;) {
            const TweenSlot::Item& item = sequence.items[i];
            if (item.callback || item.start > from + kEpsilon || item.end < to - kEpsilon ||
                !ChildUsable(item))
                continue;
            ChildGoto(item.index, to - item.start, callbacks);
            if (!Slot(index).Alive()) return false;
        }
    }
    return true;
}

// Shows pass `pass` at `position` seconds into it.
bool Render(uint32_t index, int pass, double position, bool callbacks) {
    TweenSlot& slot = Slot(index);
    if (slot.TargetLost()) return false;
    const bool backwards = slot.loopType == LoopType::Yoyo && pass % 2 == 1;
    switch (slot.kind) {
        case Kind::Interval:
            return true;
        case Kind::Sequence:
            return MoveTimeline(index, backwards ? slot.duration - position : position, callbacks);
        case Kind::Tweener: {
            float progress = position >= slot.duration ? 1.f : static_cast<float>(position * slot.perSecond);
            if (backwards) progress = 1.f - progress;
            const float eased =
                slot.hasCurve && slot.curve ? slot.curve(progress) : EaseValue(slot.ease, progress);
            const int increments = slot.loopType == LoopType::Incremental ? pass : 0;
            Waypoints waypoints(index);
            const bool report = callbacks && slot.hasOnWaypointChange && slot.onWaypointChange;
            slot.plugin->Apply(eased, increments, report ? &waypoints : nullptr);
            return slot.Alive();
        }
    }
    return true;
}

bool StartPass(uint32_t index) {
    TweenSlot& slot = Slot(index);
    if (slot.loopType == LoopType::Yoyo) return true;
    if (slot.kind == Kind::Tweener) slot.plugin->StartPass();
    if (slot.kind == Kind::Sequence) {
        for (size_t i = slot.items.size(); i-- > 0;) {
            const TweenSlot::Item& item = Slot(index).items[i];
            if (!item.callback && ChildUsable(item) && Slot(item.index).begun) Rewind(item.index);
        }
        Slot(index).timeline = -1;
    }
    return Slot(index).Alive();
}

// The pass holding `time` (seconds of all passes, `duration` each), as floor(time / duration). Most updates
// stay in the pass of the previous one, `current`: well inside it the answer is known without dividing.
int PassAt(double time, double duration, int current) {
    const double start = current * duration;
    const double margin = duration * 1e-9;
    if (time >= start + margin && time < start + duration - margin) return current;
    return static_cast<int>(std::floor(time / duration));
}

// Plays or rewinds the tween to `target` seconds after its delay, passing through every pass between.
// Returns whether the tween is still alive.
bool Goto(uint32_t index, double target, bool callbacks) {
    TweenSlot& slot = Slot(index);
    if (!slot.Alive()) return false;
    if (!slot.begun && !Begin(index, callbacks)) return false;
    const double duration = slot.duration;
    const double total = slot.Total();
    target = std::clamp(target, 0.0, total);
    const bool atEnd = !slot.Infinite() && target >= total - kEpsilon;
    int pass = 0;
    double position = 0;
    if (atEnd) {
        target = total;
        pass = std::max(0, slot.loops - 1);
        position = duration;
    } else {
        pass = PassAt(target + kEpsilon, duration, slot.pass);
        position = std::max(0.0, target - pass * duration);
    }
    const bool forwards = target >= slot.elapsed;
    if (forwards) {
        while (slot.pass < pass) {
            if (!Render(index, slot.pass, duration, callbacks)) return false;
            ++slot.pass;
            if (callbacks && !Fire(index, &TweenSlot::onStepComplete)) return false;
            if (!StartPass(index)) return false;
        }
    } else {
        while (slot.pass > pass) {
            if (!Render(index, slot.pass, 0, false)) return false;
            --slot.pass;
            if (!Render(index, slot.pass, duration, false)) return false;
        }
    }
    if (!Render(index, pass, position, callbacks)) return false;
    slot.elapsed = target;
    if (!atEnd) slot.completed = false;
    if (callbacks && slot.hasOnUpdate && !Fire(index, &TweenSlot::onUpdate)) return false;
    // Only played time completes a tween; rewinds run muted and never do.
    if (atEnd && forwards && callbacks && !slot.completed) {
        slot.completed = true;
        if (!Fire(index, &TweenSlot::onStepComplete)) return false;
        if (!Fire(index, &TweenSlot::onComplete)) return false;
        if (slot.autoKill && slot.parent == TweenSlot::kNoParent) KillSlot(index, false);
    }
    return Slot(index).Alive();
}

// Back to the start pose, as before the first update (the delay runs again).
bool Rewind(uint32_t index) {
    TweenSlot& slot = Slot(index);
    slot.delayElapsed = 0;
    if (!slot.begun) return slot.Alive();
    if (!Goto(index, 0, false)) return false;
    slot.completed = false;
    if (slot.kind == Kind::Tweener) slot.plugin->StartPass();
    if (slot.kind == Kind::Sequence) slot.timeline = -1;
    return true;
}

void CompleteSlot(uint32_t index) {
    TweenSlot& slot = Slot(index);
    if (!slot.Alive() || slot.completed) return;
    Busy busy;
    if (!slot.begun && !Begin(index, true)) return;
    // For ever has no end: finish the pass under way instead.
    if (slot.Infinite()) slot.loops = slot.pass + 1;
    slot.delayElapsed = slot.delay;
    Goto(index, slot.Total(), true);
}

void KillSlot(uint32_t index, bool complete) {
    TweenSlot& slot = Slot(index);
    if (!slot.inUse || slot.killed) return;
    if (slot.TargetLost()) {
        Drop(index);
        return;
    }
    Busy busy;
    if (complete) {
        CompleteSlot(index);
        if (!Slot(index).Alive()) return;
    }
    slot.killed = true;
    state.compact = true;
    state.pendingRelease.push_back(index);
    Invoke(index, &TweenSlot::onKill);
}

void Advance(uint32_t index, double seconds) {
    TweenSlot& slot = Slot(index);
    if (slot.TargetLost()) {
        Drop(index);
        return;
    }
    if (!slot.playing || slot.completed) return;
    if (slot.delayElapsed < slot.delay) {
        slot.delayElapsed += seconds;
        if (slot.delayElapsed < slot.delay - kEpsilon) return;
        seconds = std::max(0.0, slot.delayElapsed - slot.delay);
        slot.delayElapsed = slot.delay;
    }
    if (!Goto(index, slot.elapsed + seconds, true) && Slot(index).TargetLost()) Drop(index);
}

// Slots, their targets' lifelines and plugins lie apart in memory, and each tween's update waits for all
// three: asking for those of the tweens a few places ahead overlaps the waits. A slot is asked for
// further ahead than what it points to, so that its pointers are there to be read.
void Prefetch(size_t i, size_t count) {
    constexpr size_t kSlotsAhead = 8;
    constexpr size_t kTargetsAhead = 4;
    if (i + kSlotsAhead < count) {
        const TweenSlot* slot = &Slot(state.active[i + kSlotsAhead].index);
        __builtin_prefetch(slot);
        __builtin_prefetch(reinterpret_cast<const char*>(slot) + 64);
    }
    if (i + kTargetsAhead < count) {
        const TweenSlot& slot = Slot(state.active[i + kTargetsAhead].index);
        if (slot.life) __builtin_prefetch(slot.life);
        if (slot.plugin) __builtin_prefetch(slot.plugin);
    }
}

void Update(bool physics) {
    if (physics && !state.physics) return;
    const Time::Clock& clock = Time::Internal();
    Busy busy;
    // The frame's pass finds out whether any physics tween is left; SetMode raises the flag at once.
    if (!physics) state.physics = false;
    // Tweens made by the callbacks below land past `count` and wait for the next update.
    const size_t count = state.active.size();
    for (size_t i = 0; i < count; ++i) {
        Prefetch(i, count);
        const Entry entry = state.active[i];
        if (!IsCurrent(entry)) {
            state.compact = true;
            continue;
        }
        const UpdateMode mode = Slot(entry.index).mode;
        if (mode == UpdateMode::Physics) state.physics = true;
        if ((mode == UpdateMode::Physics) != physics) continue;
        const double seconds = physics                    ? clock.fixedDeltaTime
                               : mode == UpdateMode::Real ? clock.unscaledDeltaTime
                                                          : clock.deltaTime;
        Advance(entry.index, seconds);
    }
}

template <class Match>
int KillWhere(Match match, bool complete) {
    Busy busy;
    int killed = 0;
    const size_t count = state.active.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry entry = state.active[i];
        if (!IsCurrent(entry)) continue;
        if (Slot(entry.index).TargetLost()) {
            Drop(entry.index);
            continue;
        }
        if (!match(Slot(entry.index))) continue;
        KillSlot(entry.index, complete);
        ++killed;
    }
    return killed;
}

// A tween that may still be placed in a sequence; the sequence must be still unstarted too.
bool CanPlace(TweenSlot* sequence, TweenHandle handle) {
    if (!sequence || sequence->kind != Kind::Sequence) return false;
    if (sequence->begun || sequence->parent != TweenSlot::kNoParent) {
        Log::Error(
            "Tween: a sequence cannot change once it has started or sits in another sequence; build it "
            "first, in the frame it is made.");
        return false;
    }
    if (TweenSlot* tween = TweenManager::Find(handle); tween) {
        if (tween == sequence || tween->parent != TweenSlot::kNoParent || tween->begun) {
            Log::Error(
                "Tween: a tween that has started, or is in a sequence already, cannot join a sequence.");
            return false;
        }
        if (tween->speedBased) {
            Log::Error(
                "Tween: a speed-based tween has no duration until it starts and cannot join a sequence; "
                "give it a duration instead.");
            return false;
        }
    }
    return true;
}

void Insert(TweenSlot& sequence, TweenSlot::Item item) {
    sequence.lastItemStart = item.start;
    sequence.duration = std::max(sequence.duration, item.end);
    const auto at =
        std::upper_bound(sequence.items.begin(), sequence.items.end(), item.start,
                         [](double start, const TweenSlot::Item& other) { return start < other.start; });
    sequence.items.insert(at, std::move(item));
}

}  // namespace

void TweenManager::Install(Engine& engine) {
    if (state.engine == &engine) return;
    state.engine = &engine;
    engine.AddHook(FramePhase::Tweens, [] { Update(false); });
    engine.AddHook(FramePhase::FixedStep, [] { Update(true); });
}

TweenHandle TweenManager::Create(TweenSlot::Kind kind, std::unique_ptr<TweenPlugin> plugin, float duration) {
    ENGINE_ASSERT(Engine::Exists(), "a tween is made with no engine running");
    if (!state.engine) Install(Engine::Current());
    if (!(duration >= 0)) {
        Log::Error(
            fmt::format("Tween: duration {} is not a number of seconds of 0 or more; using 0.", duration));
        duration = 0;
    }
    uint32_t index = 0;
    if (!state.freeSlots.empty()) {
        index = state.freeSlots.back();
        state.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(state.slots.size());
        state.slots.emplace_back();
    }
    TweenSlot& slot = Slot(index);
    slot.inUse = true;
    slot.kind = kind;
    slot.ownedPlugin = std::move(plugin);
    slot.plugin = slot.ownedPlugin.get();
    slot.duration = duration;
    state.active.push_back({index, slot.generation});
    return {index, slot.generation};
}

void TweenManager::SetMode(TweenHandle handle, UpdateMode mode) {
    if (TweenSlot* slot = Find(handle)) {
        slot->mode = mode;
        if (mode == UpdateMode::Physics) state.physics = true;
    }
}

TweenSlot* TweenManager::Find(TweenHandle handle) {
    if (handle.generation == 0 || handle.index >= state.slots.size()) return nullptr;
    TweenSlot& slot = Slot(handle.index);
    return slot.generation == handle.generation && slot.Alive() ? &slot : nullptr;
}

void TweenManager::Kill(TweenHandle handle, bool complete) {
    if (TweenSlot* slot = Find(handle); slot && slot->parent == TweenSlot::kNoParent)
        KillSlot(handle.index, complete);
}

void TweenManager::Complete(TweenHandle handle) {
    if (TweenSlot* slot = Find(handle); slot && slot->parent == TweenSlot::kNoParent)
        CompleteSlot(handle.index);
}

void TweenManager::Rewind(TweenHandle handle, bool play) {
    TweenSlot* slot = Find(handle);
    if (!slot || slot->parent != TweenSlot::kNoParent) return;
    Busy busy;
    if (engine::Rewind(handle.index)) Slot(handle.index).playing = play;
}

void TweenManager::Place(TweenHandle sequence, TweenHandle tween, Placement placement, double at) {
    TweenSlot* owner = Find(sequence);
    TweenSlot* child = Find(tween);
    if (!child || !CanPlace(owner, tween)) return;
    const double start = placement == Placement::Append ? owner->duration
                         : placement == Placement::Join ? owner->lastItemStart
                                                        : std::max(0.0, at);
    if (child->Infinite()) {
        Log::Error("Tween: a tween looping for ever cannot join a sequence; it plays once there.");
        child->loops = 1;
    }
    child->parent = sequence.index;
    state.compact = true;
    Insert(*owner, {start, tween.index, tween.generation, {}, start + child->delay + child->Total()});
}

void TweenManager::PlaceCallback(TweenHandle sequence, std::function<void()> callback, bool append,
                                 double at) {
    TweenSlot* owner = Find(sequence);
    if (!callback || !CanPlace(owner, {})) return;
    const double start = append ? owner->duration : std::max(0.0, at);
    Insert(*owner, {start, 0, 0, std::move(callback), start});
}

void TweenManager::AppendInterval(TweenHandle sequence, double seconds) {
    TweenSlot* owner = Find(sequence);
    if (!CanPlace(owner, {})) return;
    owner->duration += std::max(0.0, seconds);
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    return KillWhere([&id](const TweenSlot& slot) { return slot.id == id; }, complete);
}

int TweenManager::Complete(const TweenId& id) {
    Busy busy;
    int completed = 0;
    const size_t count = state.active.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry entry = state.active[i];
        if (!IsCurrent(entry) || !(Slot(entry.index).id == id)) continue;
        if (Slot(entry.index).TargetLost()) {
            Drop(entry.index);
            continue;
        }
        CompleteSlot(entry.index);
        ++completed;
    }
    return completed;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const TweenSlot& slot) { return slot.target == target; }, complete);
}

void TweenManager::KillAll(bool complete) {
    KillWhere([](const TweenSlot&) { return true; }, complete);
}

int TweenManager::ActiveCount() {
    int count = 0;
    for (const Entry& entry : state.active)
        if (IsCurrent(entry) && Slot(entry.index).Alive()) ++count;
    return count;
}

bool TweenManager::IsTweening(const TweenId& id) {
    for (const Entry& entry : state.active) {
        if (!IsCurrent(entry)) continue;
        const TweenSlot& slot = Slot(entry.index);
        if (slot.Alive() && !slot.completed && slot.id == id) return true;
    }
    return false;
}

}  // namespace engine
