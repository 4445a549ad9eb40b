/*
 * Gives tweens and sequences one shared set of chainable settings, controls and queries. A tween
 * object holds a handle, and its state lives in a TweenSlot that TweenManager looks up anew on
 * each call, so a handle whose slot is gone makes setters do nothing and queries return false or
 * zero. Setters return the concrete Self either way, so a chain keeps its type. Settings that
 * shape the timeline must come before the tween starts or joins a sequence; the others go straight
 * to the slot at any time. Changes of playback go through the manager, except pausing and
 * resuming, which flip a flag.
 */
#include "engine/tween/BasicTween.h"

#include <limits>

#include "engine/core/Assert.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Settings that shape the timeline: fixed once the tween has started or sits in a sequence, whose
// layout was computed from them.
TweenSlot* TimingSlot(TweenHandle handle) {
    TweenSlot* slot = TweenManager::Find(handle);
    // A handle without a slot is not an error, so this returns before the assertion reads the
    // slot.
    if (!slot) return nullptr;
    ENGINE_ASSERT(!slot->begun && slot->parent == TweenSlot::kNoParent,
                  "a tween's timing is set after it started or joined a sequence");
    return slot;
}

// Controls act on top-level tweens; a tween in a sequence follows its sequence.
TweenSlot* ControlSlot(TweenHandle handle) {
    TweenSlot* slot = TweenManager::Find(handle);
    // A nested tween gives null here rather than an assertion, so pausing or resuming it is
    // silently ignored.
    return slot && slot->parent == TweenSlot::kNoParent ? slot : nullptr;
}

}  // namespace

// The last ease set wins: choosing a named ease drops any custom curve, which hasCurve would
// otherwise keep selected.
template <class Self>
Self& BasicTween<Self>::SetEase(Ease ease) {
    if (TweenSlot* slot = TweenManager::Find(handle_)) {
        slot->ease = ease;
        slot->curve = nullptr;
        slot->hasCurve = false;
    }
    return Me();
}

template <class Self>
Self& BasicTween<Self>::SetEase(EaseCurve curve) {
    if (TweenSlot* slot = TweenManager::Find(handle_)) {
        // Must be read before the move below, which leaves `curve` in an unspecified state. An
        // empty curve clears the flag and leaves the slot's named ease as it was.
        slot->hasCurve = static_cast<bool>(curve);
        slot->curve = std::move(curve);
    }
    return Me();
}

template <class Self>
Self& BasicTween<Self>::SetLoops(int loops, LoopType type) {
    if (TweenSlot* slot = TimingSlot(handle_)) {
        // Any negative count is stored as -1 and zero becomes a single pass: -5 gives -1, 0 gives
        // 1, 3 stays 3.
        slot->loops = loops < 0 ? -1 : std::max(1, loops);
        slot->loopType = type;
    }
    return Me();
}

template <class Self>
Self& BasicTween<Self>::SetDelay(float seconds) {
    if (TweenSlot* slot = TimingSlot(handle_)) slot->delay = std::max(0.f, seconds);
    return Me();
}

template <class Self>
Self& BasicTween<Self>::SetSpeedBased(bool speedBased) {
    // Ignored for any slot that is not a Tweener, though the timing assertion still applies to it.
    if (TweenSlot* slot = TimingSlot(handle_); slot && slot->kind == TweenSlot::Kind::Tweener)
        slot->speedBased = speedBased;
    return Me();
}

template <class Self>
Self& BasicTween<Self>::SetRelative(bool relative) {
    if (TweenSlot* slot = TimingSlot(handle_)) slot->relative = relative;
    return Me();
}

template <class Self>
Self& BasicTween<Self>::SetId(TweenId id) {
    if (TweenSlot* slot = TweenManager::Find(handle_)) slot->id = std::move(id);
    return Me();
}

template <class Self>
Self& BasicTween<Self>::SetUpdate(UpdateMode mode) {
    TweenManager::SetMode(handle_, mode);
    return Me();
}

template <class Self>
Self& BasicTween<Self>::SetUpdate(bool ignoreTimeScale) {
    return SetUpdate(ignoreTimeScale ? UpdateMode::Real : UpdateMode::Game);
}

template <class Self>
Self& BasicTween<Self>::SetTarget(const Object* target) {
    if (TweenSlot* slot = TweenManager::Find(handle_)) {
        slot->target = target;
        // `life` is a raw pointer into what `targetLife` holds, so the two must change together
        // and in this order. A null target clears both.
        slot->targetLife = target ? target->GetLifeline() : nullptr;
        slot->life = slot->targetLife.get();
    }
    return Me();
}

template <class Self>
Self& BasicTween<Self>::SetAutoKill(bool autoKill) {
    if (TweenSlot* slot = TweenManager::Find(handle_)) slot->autoKill = autoKill;
    return Me();
}

template <class Self>
Self& BasicTween<Self>::OnStart(std::function<void()> callback) {
    if (TweenSlot* slot = TweenManager::Find(handle_)) slot->onStart = std::move(callback);
    return Me();
}

template <class Self>
Self& BasicTween<Self>::OnUpdate(std::function<void()> callback) {
    if (TweenSlot* slot = TweenManager::Find(handle_)) {
        // The flag mirrors whether a callback is set and has to be taken before the move. Passing
        // an empty function removes the callback.
        slot->hasOnUpdate = static_cast<bool>(callback);
        slot->onUpdate = std::move(callback);
    }
    return Me();
}

template <class Self>
Self& BasicTween<Self>::OnStepComplete(std::function<void()> callback) {
    if (TweenSlot* slot = TweenManager::Find(handle_)) slot->onStepComplete = std::move(callback);
    return Me();
}

template <class Self>
Self& BasicTween<Self>::OnComplete(std::function<void()> callback) {
    if (TweenSlot* slot = TweenManager::Find(handle_)) slot->onComplete = std::move(callback);
    return Me();
}

template <class Self>
Self& BasicTween<Self>::OnKill(std::function<void()> callback) {
    if (TweenSlot* slot = TweenManager::Find(handle_)) slot->onKill = std::move(callback);
    return Me();
}

template <class Self>
Self& BasicTween<Self>::OnWaypointChange(std::function<void(int)> callback) {
    if (TweenSlot* slot = TweenManager::Find(handle_)) {
        slot->hasOnWaypointChange = static_cast<bool>(callback);
        slot->onWaypointChange = std::move(callback);
    }
    return Me();
}

template <class Self>
void BasicTween<Self>::Pause() {
    if (TweenSlot* slot = ControlSlot(handle_)) slot->playing = false;
}

template <class Self>
void BasicTween<Self>::Play() {
    if (TweenSlot* slot = ControlSlot(handle_)) slot->playing = true;
}

template <class Self>
void BasicTween<Self>::Restart() {
    // Shares the manager's Rewind with the method below; only the flag differs. The handle is
    // passed on without the ControlSlot check, so how a nested tween is treated is up to the
    // manager.
    TweenManager::Rewind(handle_, true);
}

template <class Self>
void BasicTween<Self>::Rewind() {
    TweenManager::Rewind(handle_, false);
}

template <class Self>
void BasicTween<Self>::Kill(bool complete) {
    TweenManager::Kill(handle_, complete);
}

template <class Self>
void BasicTween<Self>::Complete() {
    TweenManager::Complete(handle_);
}

// Paused and completed tweens still count as active while their slot exists.
template <class Self>
bool BasicTween<Self>::IsActive() const {
    return TweenManager::Find(handle_) != nullptr;
}

template <class Self>
bool BasicTween<Self>::IsPlaying() const {
    const TweenSlot* slot = TweenManager::Find(handle_);
    // Reads the tween's own flags only; the state of a parent sequence is not consulted.
    return slot && slot->playing && !slot->completed;
}

template <class Self>
bool BasicTween<Self>::IsComplete() const {
    const TweenSlot* slot = TweenManager::Find(handle_);
    return slot && slot->completed;
}

template <class Self>
float BasicTween<Self>::Elapsed(bool includeLoops) const {
    const TweenSlot* slot = TweenManager::Find(handle_);
    if (!slot) return 0;
    if (includeLoops) return static_cast<float>(slot->elapsed);
    // Time within the current pass: with a duration of 2, 5 elapsed and pass 2, the result is 5 -
    // 2 * 2 = 1. A completed tween reports its full duration instead.
    return static_cast<float>(slot->completed ? slot->duration : slot->elapsed - slot->pass * slot->duration);
}

template <class Self>
float BasicTween<Self>::Duration(bool includeLoops) const {
    const TweenSlot* slot = TweenManager::Find(handle_);
    // Until it starts, a speed-based tween holds a speed where its duration goes.
    if (!slot || (slot->speedBased && !slot->begun)) return 0;
    return static_cast<float>(includeLoops ? slot->Total() : slot->duration);
}

template <class Self>
int BasicTween<Self>::CompletedLoops() const {
    const TweenSlot* slot = TweenManager::Find(handle_);
    if (!slot) return 0;
    // A completed tween reports its configured loop count rather than the pass counter.
    return slot->completed ? slot->loops : slot->pass;
}

// The member templates are defined in this .cpp, so other translation units can link only against
// the instantiations made here. A further Self type needs its own line.
template class BasicTween<Tween>;
template class BasicTween<Sequence>;

}  // namespace engine
