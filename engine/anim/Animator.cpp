/*
 * Plays a controller's state machine: parameters set by the game decide the transitions, and each
 * layer moves a playhead through its current state and, during a fade, through the next one as
 * well. Calls go through Bound first, which notices a changed controller and restarts playback, so
 * the parameter and layer arrays match the controller's indexes. Advance moves all layers, queues
 * the events the playheads passed, and delivers them only afterwards. Time in a state is counted
 * in clip lengths and is not wrapped, so 2.25 is a quarter into the third pass.
 */
#include "engine/anim/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/internal/AnimationSystem.h"
#include "engine/anim/internal/AnimatorHash.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

// The passes k at which the point e + k lies in the span (k = 0, 1, 2 ...; only 0 when `repeats` is
// false): the first of them and how many.
struct Passes {
    // The number k of the first pass, counted from 0.
    int first;
    int count;
};
Passes Crossings(double e, double from, double to, bool inclusive, bool repeats) {
    if (!repeats) return {0, ((inclusive ? from <= e : from < e) && e <= to) ? 1 : 0};
    const auto through = [e](double t) { return t >= e ? static_cast<int>(std::floor(t - e)) + 1 : 0; };
    const auto before = [e](double t) { return t > e ? static_cast<int>(std::ceil(t - e)) : 0; };
    const int first = inclusive ? before(from) : through(from);
    return {first, std::max(0, through(to) - first)};
}

}  // namespace

Animator::Animator() = default;

// A copy carries the authored fields; it starts playing when it is enabled on its own object.
Animator::Animator(const Animator& other)
    : Component(other), controller(other.controller), speed(other.speed), updateMode(other.updateMode) {}

// The system holds plain pointers, so the animator must leave the roster before its memory goes.
Animator::~Animator() {
    AnimationSystem::Remove(this);
}

int Animator::StringToHash(std::string_view name) {
    return AnimatorStringToHash(name);
}

// Enabling restarts from the default states with default parameter values; nothing set before a
// disable survives it.
void Animator::OnEnable() {
    Rebind();
    AnimationSystem::Add(this);
}

// Drops queued events so that they do not fire after the next enable.
void Animator::OnDisable() {
    AnimationSystem::Remove(this);
    pending_.clear();
}

// Compares the public `controller` field with the one being played, so assigning the field is
// enough to switch: the next call resolves the new controller and resets playback. It works from
// const getters too, which is why the playback members change in const methods. Returns false
// without a controller.
bool Animator::Bound() const {
    if (controller != bound_) {
        bound_ = controller;
        if (bound_ && !bound_->IsResolved()) bound_->Resolve();
        ResetPlayback();
    }
    return bound_ != nullptr;
}

// Rebuilds both arrays so that values_[i] belongs to parameter i and layers_[l] to layer l of the
// bound controller. Both stay empty when there is none.
void Animator::ResetPlayback() const {
    values_.clear();
    layers_.clear();
    if (!bound_) return;
    for (int i = 0; i < bound_->ParameterCount(); ++i) {
        const AnimatorParameter& parameter = bound_->Parameter(i);
        Value value;
        value.number = parameter.defaultFloat;
        value.integer = parameter.defaultInt;
        // A trigger starts unset whatever its authored default says.
        value.flag = parameter.type == AnimatorParameterType::Bool && parameter.defaultBool;
        values_.push_back(value);
    }
    layers_.resize(static_cast<size_t>(bound_->LayerCount()));
    // The `true` marks the playhead as fresh, so an event placed exactly at 0 fires on the first
    // advance.
    for (int l = 0; l < bound_->LayerCount(); ++l)
        layers_[static_cast<size_t>(l)].current = {bound_->GetLayer(l).defaultState, 0, true};
}

// Clearing bound_ makes Bound see a change and start over even with the same controller. The reset
// in between covers a null controller, where Bound sees no change and would leave the old arrays.
void Animator::Rebind() {
    bound_.reset();
    ResetPlayback();
    Bound();
}

// The controller keeps track of the keys, so a call repeated every frame does not flood the log.
// Needs a bound controller.
void Animator::Warn(const std::string& key, const std::string& message) const {
    if (bound_->FirstWarning(key)) Log::Warning(message);
}

// Gives the index into values_, or -1 when the call must do nothing: no controller, unknown name
// or wrong type.
int Animator::Parameter(std::string_view name, AnimatorParameterType wanted) const {
    if (!Bound()) {
        if (!warnedNoController_)
            Log::Warning(
                fmt::format("Animator on '{}' has no controller: parameter \"{}\" and all others are "
                            "ignored. Assign its \"controller\"",
                            gameObject().Path(), name));
        // One warning per animator is enough, as its text already covers all other parameters.
        warnedNoController_ = true;
        return -1;
    }
    return CheckParameter(bound_->FindParameter(name), name, wanted);
}

int Animator::Parameter(int id, AnimatorParameterType wanted) const {
    // Hands over to the overload by name for the shared warning; an id of 42 is shown as "#42".
    if (!Bound()) return Parameter(fmt::format("#{}", id), wanted);
    const int index = bound_->FindParameter(id);
    return CheckParameter(index, index >= 0 ? bound_->Parameter(index).name : fmt::format("#{}", id), wanted);
}

// The common check behind both lookups. A Trigger passes where a Bool is wanted, so GetBool and
// SetBool work on triggers, but SetTrigger on a Bool parameter is refused.
int Animator::CheckParameter(int index, std::string_view shown, AnimatorParameterType wanted) const {
    if (index < 0) {
        Warn(fmt::format("missing {}", shown),
             fmt::format("Animator on '{}': {} has no parameter \"{}\"; setting or reading it does nothing. "
                         "Add it to the controller or fix the name",
                         gameObject().Path(), bound_->DisplayName(), shown));
        return -1;
    }
    const AnimatorParameterType type = bound_->Parameter(index).type;
    if (type == wanted || (wanted == AnimatorParameterType::Bool && type == AnimatorParameterType::Trigger))
        return index;
    Warn(fmt::format("type {} {}", shown, AnimatorParameterTypeName(wanted)),
         fmt::format("Animator on '{}': parameter \"{}\" of {} is of type {}, not {}; the call does nothing",
                     gameObject().Path(), shown, bound_->DisplayName(), AnimatorParameterTypeName(type),
                     AnimatorParameterTypeName(wanted)));
    return -1;
}

// Only stores the value; transitions that depend on it are tried at the next Advance. The other
// setters work the same way.
void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = Parameter(name, AnimatorParameterType::Float); i >= 0)
        values_[static_cast<size_t>(i)].number = value;
}
void Animator::SetFloat(int id, float value) {
    if (const int i = Parameter(id, AnimatorParameterType::Float); i >= 0)
        values_[static_cast<size_t>(i)].number = value;
}
// A failed lookup reads as 0, which is also a legal value; HasParameter tells the two apart.
float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)].number : 0.f;
}
float Animator::GetFloat(int id) const {
    const int i = Parameter(id, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)].number : 0.f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Parameter(name, AnimatorParameterType::Int); i >= 0)
        values_[static_cast<size_t>(i)].integer = value;
}
void Animator::SetInteger(int id, int value) {
    if (const int i = Parameter(id, AnimatorParameterType::Int); i >= 0)
        values_[static_cast<size_t>(i)].integer = value;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Int);
    return i >= 0 ? values_[static_cast<size_t>(i)].integer : 0;
}
int Animator::GetInteger(int id) const {
    const int i = Parameter(id, AnimatorParameterType::Int);
    return i >= 0 ? values_[static_cast<size_t>(i)].integer : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Parameter(name, AnimatorParameterType::Bool); i >= 0)
        values_[static_cast<size_t>(i)].flag = value;
}
void Animator::SetBool(int id, bool value) {
    if (const int i = Parameter(id, AnimatorParameterType::Bool); i >= 0)
        values_[static_cast<size_t>(i)].flag = value;
}
// On a trigger this tells whether it is still waiting to be consumed.
bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)].flag;
}
bool Animator::GetBool(int id) const {
    const int i = Parameter(id, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)].flag;
}
// The flag stays up until a transition with a condition on it fires or ResetTrigger lowers it;
// setting it twice still counts once.
void Animator::SetTrigger(std::string_view name) {
    if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0)
        values_[static_cast<size_t>(i)].flag = true;
}
void Animator::SetTrigger(int id) {
    if (const int i = Parameter(id, AnimatorParameterType::Trigger); i >= 0)
        values_[static_cast<size_t>(i)].flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0)
        values_[static_cast<size_t>(i)].flag = false;
}
void Animator::ResetTrigger(int id) {
    if (const int i = Parameter(id, AnimatorParameterType::Trigger); i >= 0)
        values_[static_cast<size_t>(i)].flag = false;
}

// Logs nothing and does not look at the type, so it suits parameters that are optional.
bool Animator::HasParameter(std::string_view name) const {
    return Bound() && bound_->FindParameter(name) >= 0;
}

// Finds the state for Play and CrossFade. A negative layer means search them all, and the lowest
// layer holding the name wins. On success it returns the layer with its index in `state`; on
// failure both are -1, so callers need to test only the layer.
int Animator::ResolveLayer(std::string_view stateName, int layer, int& state, const char* call) const {
    state = -1;
    if (!Bound()) {
        // Logged directly and on each call, since Warn needs a controller to remember its keys.
        Log::Warning(fmt::format("Animator on '{}': {}(\"{}\") without a controller does nothing",
                                 gameObject().Path(), call, stateName));
        return -1;
    }
    if (layer >= 0) {
        state = bound_->FindState(layer, stateName);
    } else {
        for (int l = 0; l < bound_->LayerCount() && state < 0; ++l)
            if ((state = bound_->FindState(l, stateName)) >= 0) layer = l;
    }
    if (state < 0) {
        Warn(fmt::format("state {} {}", layer, stateName),
             fmt::format("Animator on '{}': {}(\"{}\"): {} has no such state{}; nothing changes",
                         gameObject().Path(), call, stateName, bound_->DisplayName(),
                         layer >= 0 ? fmt::format(" in layer {}", layer) : std::string()));
        return -1;
    }
    return layer;
}

// Cuts to the state at once and abandons any fade. The start is in clip lengths: 0.5 begins
// halfway, and a negative or NaN value begins at 0. An event exactly at the starting point fires
// on the next Advance.
void Animator::Play(std::string_view stateName, float normalizedTime, int layer) {
    int state = -1;
    layer = ResolveLayer(stateName, layer, state, "Play");
    if (layer < 0) return;
    LayerPlayback& playback = layers_[static_cast<size_t>(layer)];
    playback.inTransition = false;
    playback.next = {};
    playback.current = {state, std::max(0.0, static_cast<double>(normalizedTime)), true};
}

// The target starts from its beginning, and the duration is in seconds of the animator's own
// scaled time.
void Animator::CrossFade(std::string_view stateName, float duration, int layer) {
    int state = -1;
    layer = ResolveLayer(stateName, layer, state, "CrossFade");
    if (layer >= 0) StartTransition(layer, state, duration);
}

// Shared by CrossFade and the controller's transitions. When a fade of 0.4 s is interrupted at
// 0.25 s, the new fade leaves from the incoming state; at 0.1 s it leaves from the outgoing one.
void Animator::StartTransition(int layer, int to, float duration) {
    LayerPlayback& playback = layers_[static_cast<size_t>(layer)];
    // A fade that is interrupted settles on whichever side weighs more by now.
    if (playback.inTransition && playback.fadeElapsed * 2 >= playback.fadeDuration)
        playback.current = playback.next;
    playback.inTransition = false;
    playback.next = {};
    // Written as a negation so that NaN also cuts at once. A running fade thus has a duration
    // above 0, which GetAnimatorTransitionInfo relies on when it divides.
    if (!(duration > 0)) {
        playback.current = {to, 0, true};
        return;
    }
    playback.next = {to, 0, true};
    playback.inTransition = true;
    playback.fadeElapsed = 0;
    playback.fadeDuration = duration;
}

// Clip lengths per second: a speed of 1.5 on a clip of 0.5 s gives 3 passes a second. A rate that
// is not finite holds the pose as well.
double Animator::StateRate(int layer, int state) const {
    const AnimatorController::State& s = bound_->GetLayer(layer).states[static_cast<size_t>(state)];
    double rate = s.speed;
    if (s.speedParameter >= 0) rate *= values_[static_cast<size_t>(s.speedParameter)].number;
    // Clips do not play backwards: a negative speed parameter holds the pose.
    return std::isfinite(rate) ? std::max(0.0, rate) / s.length : 0.0;
}

// Moves one playhead and queues the events it passed, returning the span for the exit time checks.
// With a 2 s looping clip at speed 1, a step of 0.4 s takes the playhead from 0.9 to 1.1, and an
// event at 0.05 is queued once, at 1.05.
Animator::Span Animator::AdvanceState(int layer, Playback& playback, double seconds) {
    const AnimatorController::State& state =
        bound_->GetLayer(layer).states[static_cast<size_t>(playback.state)];
    const Span span{playback.time, playback.time + seconds * StateRate(layer, playback.state),
                    playback.fresh};
    // Only the entries added from here on are sorted, so events stay grouped by layer, with the
    // outgoing state's before the incoming one's.
    const size_t start = pending_.size();
    for (size_t i = 0; i < state.events.size(); ++i) {
        const AnimatorController::Event& event = state.events[i];
        const Passes passes = Crossings(event.normalizedTime, span.from, span.to, span.inclusive, state.loop);
        // The first number is the unwrapped moment used for sorting; the event's index settles
        // ties, as std::sort alone does not keep equal entries in order.
        for (int k = passes.first; k < passes.first + passes.count; ++k)
            pending_.push_back({event.normalizedTime + k, static_cast<int>(i), &event.name});
    }
    // A long frame may pass several points, some more than once: they fire in the order they were passed.
    std::sort(
        pending_.begin() + static_cast<std::ptrdiff_t>(start), pending_.end(),
        [](const Pending& x, const Pending& y) { return x.at != y.at ? x.at < y.at : x.order < y.order; });
    playback.time = span.to;
    // The next span leaves out its start, so an event at this very point is not fired again.
    playback.fresh = false;
    return span;
}

// Integers are matched against the rounded threshold, so 2.6 equals 3; floats must match exactly,
// which makes Greater and Less the better choice for computed values.
bool Animator::Holds(int parameter, AnimatorConditionMode mode, float threshold) const {
    const Value& value = values_[static_cast<size_t>(parameter)];
    const bool integer = bound_->Parameter(parameter).type == AnimatorParameterType::Int;
    switch (mode) {
        case AnimatorConditionMode::If:
            return value.flag;
        case AnimatorConditionMode::IfNot:
            return !value.flag;
        case AnimatorConditionMode::Greater:
            return integer ? static_cast<float>(value.integer) > threshold : value.number > threshold;
        case AnimatorConditionMode::Less:
            return integer ? static_cast<float>(value.integer) < threshold : value.number < threshold;
        case AnimatorConditionMode::Equals:
            return integer ? value.integer == std::lround(threshold) : value.number == threshold;
        case AnimatorConditionMode::NotEqual:
            return integer ? value.integer != std::lround(threshold) : value.number != threshold;
    }
    return false;
}

bool Animator::CanFire(int layer, int transition, const Span& span) const {
    const AnimatorController::Layer& resolved = bound_->GetLayer(layer);
    const AnimatorController::Transition& t = resolved.transitions[static_cast<size_t>(transition)];
    const int current = layers_[static_cast<size_t>(layer)].current.state;
    // A negative `from` means any state. Without this test such a transition would restart its own
    // target on each advance for as long as its conditions hold.
    if (t.from < 0 && !t.canTransitionToSelf && t.to == current) return false;
    for (const AnimatorController::Condition& condition : t.conditions)
        if (!Holds(condition.parameter, condition.mode, condition.threshold)) return false;
    if (!t.hasExitTime) return true;
    // In a looping state an exit time below 1 comes round in every pass: 0.75 is met by a span
    // from 3.7 to 3.8. At 1 or more, or in a state that does not loop, it is met once the playhead
    // has reached it and stays met, so the transition can wait for its conditions.
    const bool loop = resolved.states[static_cast<size_t>(current)].loop;
    if (loop && t.exitTime < 1)
        return Crossings(t.exitTime, span.from, span.to, span.inclusive, true).count > 0;
    return span.to >= t.exitTime;
}

// Starts at most one transition: the first that can fire, with those from any state tried before
// the current state's own.
void Animator::TryTransitions(int layer, const Span& span) {
    const AnimatorController::Layer& resolved = bound_->GetLayer(layer);
    const int current = layers_[static_cast<size_t>(layer)].current.state;
    const auto tryList = [&](const std::vector<int>& list) {
        for (const int index : list) {
            if (!CanFire(layer, index, span)) continue;
            const AnimatorController::Transition& t = resolved.transitions[static_cast<size_t>(index)];
            // Consumes the triggers this transition asked for. Parameters are shared, so a layer
            // advanced later in the same frame no longer sees them.
            for (const AnimatorController::Condition& condition : t.conditions)
                if (bound_->Parameter(condition.parameter).type == AnimatorParameterType::Trigger)
                    values_[static_cast<size_t>(condition.parameter)].flag = false;
            StartTransition(layer, t.to, t.duration);
            return true;
        }
        return false;
    };
    if (!tryList(resolved.anyStateTransitions))
        tryList(resolved.states[static_cast<size_t>(current)].transitions);
}

// Layers advance in index order, and a step of 0 still tries transitions and fires events at a
// fresh start point.
void Animator::Advance(float seconds) {
    if (!Bound()) return;
    // Holds the events' names alive even if a receiver swaps the controller.
    const std::shared_ptr<AnimatorController> playing = bound_;
    // Negative or non-finite input becomes a step of 0, so playheads never move backwards and NaN
    // never gets into them.
    const double step = std::isfinite(seconds) && std::isfinite(speed)
                            ? std::max(0.0, static_cast<double>(seconds)) * std::max(0.f, speed)
                            : 0.0;
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        LayerPlayback& playback = layers_[static_cast<size_t>(l)];
        // A layer without a state has nothing to advance, and its index must not reach the states
        // array.
        if (playback.current.state < 0) continue;
        const Span span = AdvanceState(l, playback.current, step);
        // No transition is tried while a fade runs or in the frame that ends it; a trigger set
        // meanwhile waits for the following advance.
        if (playback.inTransition) {
            AdvanceState(l, playback.next, step);
            playback.fadeElapsed += step;
            // Seconds added up frame by frame fall short of the duration by a rounding error at most.
            if (playback.fadeElapsed >= playback.fadeDuration - 1e-6) {
                // The incoming playhead keeps the time it gathered during the fade, so the motion
                // does not jump.
                playback.current = playback.next;
                playback.next = {};
                playback.inTransition = false;
            }
        } else {
            TryTransitions(l, span);
        }
    }
    // Events go out after all layers have moved, so a receiver that reads or changes the animator
    // finds it in a finished state.
    if (pending_.empty()) return;
    std::vector<Pending> firing;
    // The loop owns its list: a receiver that advances or disables this animator touches pending_,
    // not the entries being walked.
    firing.swap(pending_);
    for (const Pending& event : firing) {
        // A receiver may switch the animator off (a model hidden at its attack event): the rest is dropped.
        if (!IsActiveAndEnabled()) break;
        Deliver(*event.name);
    }
    // Hands the emptied buffer back so that its capacity serves the next frame, unless new events
    // were queued in the meantime.
    firing.clear();
    if (pending_.empty()) pending_.swap(firing);
}

// Collects the receivers first, as a handler may add or remove components while the event is being
// delivered.
void Animator::Deliver(const std::string& event) {
    receivers_.clear();
    for (const auto& component : gameObject().Components())
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component.get()))
            receivers_.push_back(Ref<IAnimationEventReceiver>::Of(component.get(), receiver));
    // By index and by copy: a receiver may advance this animator again, which refills the list.
    for (size_t i = 0; i < receivers_.size(); ++i) {
        const Ref<IAnimationEventReceiver> receiver = receivers_[i];
        // A receiver destroyed by an earlier one is skipped.
        if (IAnimationEventReceiver* live = receiver.Get()) live->OnAnimationEvent(event);
    }
}

// An empty layer gives the default info. normalizedTime is left unwrapped, so its whole part
// counts the finished passes.
AnimatorStateInfo Animator::Info(int layer, const Playback& playback) const {
    AnimatorStateInfo info;
    if (playback.state < 0) return info;
    const AnimatorController::State& state =
        bound_->GetLayer(layer).states[static_cast<size_t>(playback.state)];
    info.name = state.name;
    info.index = playback.state;
    info.shortNameHash = state.nameHash;
    info.normalizedTime = static_cast<float>(playback.time);
    info.length = state.length;
    info.loop = state.loop;
    // Multiplying by the length undoes the division in StateRate: 3 passes a second of a 0.5 s
    // clip is a speed of 1.5. The animator's own speed is not included.
    info.speed = static_cast<float>(StateRate(layer, playback.state) * state.length);
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (!Bound() || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    return Info(layer, layers_[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (!Bound() || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const LayerPlayback& playback = layers_[static_cast<size_t>(layer)];
    // Outside a fade there is no next state, and the default info says so.
    return playback.inTransition ? Info(layer, playback.next) : AnimatorStateInfo{};
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const LayerPlayback& playback = layers_[static_cast<size_t>(layer)];
    // The share of the fade already done: 0.1 s into 0.4 s gives 0.25.
    return {static_cast<float>(std::clamp(playback.fadeElapsed / playback.fadeDuration, 0.0, 1.0)),
            playback.fadeDuration};
}

// False for a layer out of range, which also guards GetAnimatorTransitionInfo against a bad index.
bool Animator::IsInTransition(int layer) const {
    return Bound() && layer >= 0 && layer < static_cast<int>(layers_.size()) &&
           layers_[static_cast<size_t>(layer)].inTransition;
}

int Animator::LayerCount() const {
    return Bound() ? static_cast<int>(layers_.size()) : 0;
}

// Uses the same name and keys as RegisterAnimTypes, so a new authored field belongs in both places
// and in the copy constructor.
void Animator::RegisterType() {
    TypeRegistry::Component<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode);
}

}  // namespace engine
