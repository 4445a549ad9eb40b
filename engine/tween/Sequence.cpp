/*
 * Chains timeline building by passing each step to TweenManager with this sequence's handle. The
 * manager refuses changes once the sequence has started or been nested, yet the chain still
 * returns normally.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence& Sequence::Append(const Tween& tween) {
    // Place reads the time only for Insert, so the 0 is ignored here and in Join.
    TweenManager::Place(handle_, tween.Handle(), TweenManager::Placement::Append, 0);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    TweenManager::Place(handle_, tween.Handle(), TweenManager::Placement::Join, 0);
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    TweenManager::Place(handle_, tween.Handle(), TweenManager::Placement::Insert, seconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenManager::AppendInterval(handle_, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // True places the callback at the timeline's current end, ignoring the time.
    TweenManager::PlaceCallback(handle_, std::move(callback), true, 0);
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    TweenManager::PlaceCallback(handle_, std::move(callback), false, seconds);
    return *this;
}

}  // namespace engine
