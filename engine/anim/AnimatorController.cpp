/*
 * Turns the authored parameters and layers of a controller into index-based tables. Resolve reads
 * the public lists, drops or repairs bad entries while reporting each one, and fills the
 * underscored members that the Find methods search. Parameters come first because states and
 * conditions look them up, and within a layer states come before the transitions that name them.
 * Indices count kept entries, so they can differ from authored positions. After a change to the
 * public lists the tables stay stale until Resolve runs again.
 */
#include "engine/anim/AnimatorController.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/anim/internal/AnimatorHash.h"
#include "engine/resources/ContentReport.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

// Decides whether a condition's mode makes sense for the type of its parameter. A trigger accepts
// If alone: IfNot fits a Bool but is refused here for a Trigger.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
        case AnimatorParameterType::Int:
            return mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
        case AnimatorParameterType::Bool:
            return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
        case AnimatorParameterType::Trigger:
            return mode == AnimatorConditionMode::If;
    }
    // A type value outside the enumerators lands here and fits no mode.
    return false;
}

// Helper that lives for one Resolve call. It looks parameters up through the controller, so its
// two Resolve methods give right answers only once the parameter tables are filled.
class Resolver {
  public:
    Resolver(AnimatorController& controller, ContentReport& report) : c_(controller), report_(report) {}

    // Goes false at the first error and stays so, even when the bad value was replaced by a usable
    // one.
    bool ok = true;

    void Error(const std::string& where, std::string_view message) {
        ok = false;
        report_.Error(where, message);
    }

    // Appends the usable conditions to `out` and returns false if even one was bad. The caller
    // must then discard the whole transition: with conditions 0 bad and 1 good, `out` holds just
    // the second, and a transition kept with that list would fire more readily than authored.
    bool ResolveConditions(const AnimatorTransition& authored, const std::string& where,
                           std::vector<AnimatorController::Condition>& out) {
        bool fine = true;
        for (size_t i = 0; i < authored.conditions.size(); ++i) {
            const AnimatorCondition& condition = authored.conditions[i];
            const std::string place = fmt::format("{}/conditions/{}", where, i);
            const int parameter = c_.FindParameter(condition.parameter);
            if (parameter < 0) {
                Error(place + "/parameter",
                      fmt::format("no parameter \"{}\"; the transition is left out. Declare it under "
                                  "\"parameters\" or fix the name",
                                  condition.parameter));
                fine = false;
                // Going on instead of returning lets one run report every bad condition of the
                // transition.
                continue;
            }
            const AnimatorParameterType type = c_.Parameter(parameter).type;
            if (!ModeFits(condition.mode, type)) {
                Error(place + "/mode",
                      fmt::format("this mode cannot test the {} parameter \"{}\"; the transition is left "
                                  "out. Bools take If or IfNot, triggers If, numbers Greater, Less, Equals "
                                  "or NotEqual",
                                  AnimatorParameterTypeName(type), condition.parameter));
                fine = false;
                continue;
            }
            out.push_back({parameter, condition.mode, condition.threshold});
        }
        return fine;
    }

    // Fills `state` from the authored one. Bad numbers are replaced and bad events dropped, so the
    // state itself is always kept and indices already handed out for it stay valid.
    void ResolveState(const AnimatorState& authored, const std::string& where,
                      AnimatorController::State& state) {
        state.name = authored.name;
        state.nameHash = AnimatorStringToHash(authored.name);
        state.loop = authored.loop;
        state.length = authored.length;
        // Written as a negated comparison so that NaN, for which every comparison is false, is
        // caught along with zero and negatives; isfinite then catches infinity. Event times are
        // divided by this length below, so it has to be positive before that loop.
        if (!(authored.length > 0) || !std::isfinite(authored.length)) {
            Error(where + "/length",
                  fmt::format("state \"{}\": length {} is not a positive number of seconds; using 1",
                              authored.name, authored.length));
            state.length = 1.f;
        }
        state.speed = authored.speed;
        // Zero is allowed here, unlike for the length; negatives, NaN and infinity fall back to 1.
        if (!(authored.speed >= 0) || !std::isfinite(authored.speed)) {
            Error(where + "/speed", fmt::format("state \"{}\": speed {} must be 0 or more; using 1",
                                                authored.name, authored.speed));
            state.speed = 1.f;
        }
        // -1 stands for no speed parameter, and it remains when the name is unknown or the type is
        // not Float.
        state.speedParameter = -1;
        if (!authored.speedParameter.empty()) {
            const int parameter = c_.FindParameter(authored.speedParameter);
            // The index test must come first, since -1 is no valid argument for Parameter.
            if (parameter < 0 || c_.Parameter(parameter).type != AnimatorParameterType::Float) {
                Error(where + "/speedParameter",
                      fmt::format("state \"{}\": \"{}\" is not a Float parameter of the controller; the "
                                  "state plays at its own speed",
                                  authored.name, authored.speedParameter));
            } else {
                state.speedParameter = parameter;
            }
        }
        for (size_t i = 0; i < authored.events.size(); ++i) {
            const AnimationEvent& event = authored.events[i];
            const std::string place = fmt::format("{}/events/{}", where, i);
            // A negative time means "not given", so 0 is a real position at the start of the clip.
            // NaN also counts as not given.
            const bool seconds = event.time >= 0;
            const bool fraction = event.normalizedTime >= 0;
            if (event.name.empty()) {
                Error(place + "/name", "an event needs a name; it is left out");
                continue;
            }
            // Equal flags mean both or neither were given; exactly one is accepted.
            if (seconds == fraction) {
                Error(place, fmt::format("event \"{}\": give either \"time\" (seconds) or \"normalizedTime\" "
                                         "(0 to 1), not {}; it is left out",
                                         event.name, seconds ? "both" : "neither"));
                continue;
            }
            // Both forms end up as a fraction of the clip: time 0.5 in a state of length 2 gives
            // 0.25. The repaired length is used, so a state whose length was replaced by 1 keeps
            // its seconds as they are.
            const double at = seconds ? static_cast<double>(event.time) / state.length : event.normalizedTime;
            // The small tolerance accepts an event meant for the very end whose division rounds to
            // slightly above 1; such a value is clamped to 1.0 when stored.
            if (!(at <= 1.0 + 1e-6)) {
                Error(place, fmt::format("event \"{}\" lies beyond the end of the clip ({} s long); it is "
                                         "left out",
                                         event.name, state.length));
                continue;
            }
            state.events.push_back({event.name, std::min(at, 1.0)});
        }
    }

    AnimatorController& c_;
    ContentReport& report_;
};

}  // namespace

// Returns true only if nothing was reported. False does not mean unusable: the tables are still
// filled with whatever was kept or repaired, and resolved_ is set either way.
bool AnimatorController::Resolve() {
    ContentReport report(DisplayName());
    Resolver resolver(*this, report);
    // Emptying the tables first allows repeated calls; otherwise every old parameter would be
    // reported as a duplicate of itself.
    parameters_.clear();
    parameterByName_.clear();
    parameterByHash_.clear();
    layers_.clear();

    for (size_t i = 0; i < parameters.size(); ++i) {
        const AnimatorParameter& parameter = parameters[i];
        const std::string where = fmt::format("/parameters/{}", i);
        if (parameter.name.empty()) {
            resolver.Error(where + "/name", "a parameter needs a name; it is left out");
            continue;
        }
        // Tested before the hash, because a repeated name also has a repeated hash and would get
        // the misleading clash message.
        if (parameterByName_.contains(parameter.name)) {
            resolver.Error(where + "/name",
                           fmt::format("a second parameter \"{}\"; only the first counts", parameter.name));
            continue;
        }
        const int hash = AnimatorStringToHash(parameter.name);
        // Lookup by id has nothing but the hash to go on, so two names sharing one could not be
        // told apart. The later one is dropped.
        if (const auto clash = parameterByHash_.find(hash); clash != parameterByHash_.end()) {
            resolver.Error(where + "/name",
                           fmt::format("\"{}\" has the same hash as \"{}\"; rename one of them",
                                       parameter.name, parameters_[static_cast<size_t>(clash->second)].name));
            continue;
        }
        // Taken from the kept list, not from `i`: for the entries "a", "" and "b", "b" gets index
        // 1 although its error path would say 2.
        const int index = static_cast<int>(parameters_.size());
        parameters_.push_back(parameter);
        parameterByName_.emplace(parameter.name, index);
        parameterByHash_.emplace(hash, index);
    }

    if (layers.empty()) resolver.Error("/layers", "the controller has no layers: it plays nothing");
    for (size_t l = 0; l < layers.size(); ++l) {
        const AnimatorControllerLayer& authored = layers[l];
        const std::string where = fmt::format("/layers/{}", l);
        // This reference stays valid for the whole pass, as layers_ grows again only in the next
        // iteration.
        Layer& layer = layers_.emplace_back();
        layer.name = authored.name;
        for (size_t s = 0; s < authored.states.size(); ++s) {
            const AnimatorState& state = authored.states[s];
            const std::string place = fmt::format("{}/states/{}", where, s);
            // The any-state marker is reserved: a state with that name could not be told from the
            // marker in a transition's `from`.
            if (state.name.empty() || state.name == AnimatorTransition::kAnyState) {
                resolver.Error(place + "/name",
                               fmt::format("\"{}\" cannot name a state; it is left out", state.name));
                continue;
            }
            if (layer.stateByName.contains(state.name)) {
                resolver.Error(
                    place + "/name",
                    fmt::format("a second state \"{}\" in the layer; only the first counts", state.name));
                continue;
            }
            // The index is read before the state is appended, so it equals the position that
            // emplace_back fills on the next line.
            layer.stateByName.emplace(state.name, static_cast<int>(layer.states.size()));
            resolver.ResolveState(state, place, layer.states.emplace_back());
        }
        // The first kept state is the fallback start; -1 marks a layer without states. An authored
        // default that is not found leaves the 0 in place.
        layer.defaultState = layer.states.empty() ? -1 : 0;
        if (layer.states.empty()) {
            resolver.Error(where + "/states", "the layer has no states: it plays nothing");
        } else if (!authored.defaultState.empty()) {
            if (const auto found = layer.stateByName.find(authored.defaultState);
                found != layer.stateByName.end()) {
                layer.defaultState = found->second;
            } else {
                resolver.Error(where + "/defaultState",
                               fmt::format("no state \"{}\" in the layer; starting in \"{}\"",
                                           authored.defaultState, layer.states.front().name));
            }
        }

        for (size_t t = 0; t < authored.transitions.size(); ++t) {
            const AnimatorTransition& transition = authored.transitions[t];
            const std::string place = fmt::format("{}/transitions/{}", where, t);
            const bool fromAny = transition.from == AnimatorTransition::kAnyState;
            // For an any-state transition this lookup finds nothing, so `from` may be dereferenced
            // only when fromAny is false.
            const auto from = layer.stateByName.find(transition.from);
            const auto to = layer.stateByName.find(transition.to);
            if (!fromAny && from == layer.stateByName.end()) {
                resolver.Error(place + "/from",
                               fmt::format("no state \"{}\" in the layer; the transition is left out. Name a "
                                           "state or \"{}\"",
                                           transition.from, AnimatorTransition::kAnyState));
                continue;
            }
            if (to == layer.stateByName.end()) {
                resolver.Error(place + "/to", fmt::format("no state \"{}\" in the layer; the transition is "
                                                          "left out",
                                                          transition.to));
                continue;
            }
            // An exit time alone is enough for a transition out of a named state, but not for one
            // from any state, which needs at least one condition regardless.
            if (transition.conditions.empty() && (!transition.hasExitTime || fromAny)) {
                resolver.Error(place, fromAny ? "an any-state transition needs conditions, or it would fire "
                                                "every frame; it is left out"
                                              : "a transition needs conditions or an exit time; it is left "
                                                "out");
                continue;
            }
            Transition resolved{fromAny ? -1 : from->second,   to->second,          {},
                                transition.hasExitTime,        transition.exitTime, transition.duration,
                                transition.canTransitionToSelf};
            if (!resolver.ResolveConditions(transition, place, resolved.conditions)) continue;
            // Values above 1 pass; negatives and NaN become 1. Without hasExitTime the authored
            // number is stored unchecked, so readers must look at that flag first.
            if (transition.hasExitTime && !(transition.exitTime >= 0)) {
                resolver.Error(place + "/exitTime",
                               fmt::format("exit time {} must be 0 or more; using 1", transition.exitTime));
                resolved.exitTime = 1.f;
            }
            if (!(transition.duration >= 0) || !std::isfinite(transition.duration)) {
                resolver.Error(
                    place + "/duration",
                    fmt::format("duration {} must be 0 or more seconds; using 0", transition.duration));
                resolved.duration = 0.f;
            }
            // Transitions sit in one list per layer, while the source state or the any-state list
            // keeps their indices. Each index list therefore preserves the authored order.
            const int index = static_cast<int>(layer.transitions.size());
            layer.transitions.push_back(std::move(resolved));
            if (fromAny) {
                layer.anyStateTransitions.push_back(index);
            } else {
                layer.states[static_cast<size_t>(from->second)].transitions.push_back(index);
            }
        }
    }
    resolved_ = true;
    return resolver.ok;
}

// Returns -1 for an unknown name and also for a layer out of range, so a caller may pass an
// unchecked layer number.
int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= LayerCount()) return -1;
    const auto& byName = layers_[static_cast<size_t>(layer)].stateByName;
    const auto found = byName.find(name);
    return found == byName.end() ? -1 : found->second;
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = parameterByName_.find(name);
    return found == parameterByName_.end() ? -1 : found->second;
}

// If a parameter was dropped for a hash clash, its hash still finds the other parameter, while its
// name finds nothing.
int AnimatorController::FindParameter(int nameHash) const {
    const auto found = parameterByHash_.find(nameHash);
    return found == parameterByHash_.end() ? -1 : found->second;
}

// Names the controller in reports. An asset with a path shows as its normalised JSON file path
// with forward slashes.
std::string AnimatorController::DisplayName() const {
    if (Path().empty()) return "AnimatorController (made in code)";
    return (Resources::Root() / (Path() + ".json")).lexically_normal().generic_string();
}

// True only the first time a key is seen, because emplace reports whether it inserted. Resolve
// does not clear these keys, so a warning already given stays silent after another resolve.
bool AnimatorController::FirstWarning(std::string_view key) {
    return warned_.emplace(key).second;
}

// Just the authored lists are registered; the underscored tables are derived from them by Resolve.
void AnimatorController::RegisterType() {
    TypeRegistry::Asset<AnimatorController>("AnimatorController")
        .Field("parameters", &AnimatorController::parameters)
        .Field("layers", &AnimatorController::layers);
}

}  // namespace engine
