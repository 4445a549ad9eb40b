#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorControllerLayer.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/resources/DataAsset.h"

namespace engine {

// An animation state machine, authored as a data asset and shared by every Animator that plays it:
//
//     {"type": "AnimatorController",
//      "parameters": [{"name": "MoveSpeed", "type": "Float"}, {"name": "Jump", "type": "Trigger"}],
//      "layers": [{"name": "Base Layer", "defaultState": "Locomotion",
//                  "states": [{"name": "Locomotion", "clip": "Run", "length": 0.8,
//                              "speedParameter": "MoveSpeed"},
//                             {"name": "Jump", "length": 0.5, "loop": false,
//                              "events": [{"name": "Lift", "normalizedTime": 0.2}]}],
//                  "transitions": [{"from": "Any State", "to": "Jump", "duration": 0.1,
//                                   "conditions": [{"parameter": "Jump", "mode": "If"}]},
//                                  {"from": "Jump", "to": "Locomotion", "hasExitTime": true,
//                                   "exitTime": 0.9}]}]}
//
// Loading checks the graph: each problem is logged with the file and place, and the faulty piece (a
// transition to an unknown state, a condition on an unknown parameter, a misplaced event) is left out.
// The graph is not meant to change after it is resolved.
class AnimatorController : public DataAsset {
  public:
    static void RegisterType();

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // The graph as the animator plays it: indices instead of names.
    struct Condition {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        float duration;
        bool canTransitionToSelf;
    };
    struct Event {
        std::string name;
        double normalizedTime;
    };
    struct State {
        std::string name;
        int nameHash;
        float length;
        bool loop;
        float speed;
        int speedParameter;  // -1: none
        std::vector<Event> events;
        std::vector<int> transitions;  // indices into the layer's transitions, authored order
    };
    struct Layer {
        std::string name;
        int defaultState;  // -1 only for a layer without states
        std::vector<State> states;
        std::vector<Transition> transitions;
        std::vector<int> anyStateTransitions;
        std::map<std::string, int, std::less<>> stateByName;
    };

    void OnLoaded() override { Resolve(); }

    // Checks the authored graph and builds the resolved one; false when anything was wrong (and logged).
    // Runs when the asset loads; a controller filled in code is resolved by the first Animator using it.
    bool Resolve();
    bool IsResolved() const { return resolved_; }

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    const Layer& GetLayer(int index) const { return layers_.at(static_cast<size_t>(index)); }
    // -1 when there is no such state or parameter.
    int FindState(int layer, std::string_view name) const;
    int FindParameter(std::string_view name) const;
    int FindParameter(int nameHash) const;
    const AnimatorParameter& Parameter(int index) const { return parameters_.at(static_cast<size_t>(index)); }
    int ParameterCount() const { return static_cast<int>(parameters_.size()); }

    // For messages: the content path, or a note that the controller was made in code.
    std::string DisplayName() const;
    // True the first time a warning with this key is asked for: misuse of a controller by its animators
    // (a parameter it does not have) is told once, not every frame by every bot.
    bool FirstWarning(std::string_view key);

  private:
    std::vector<AnimatorParameter> parameters_;  // the valid ones, as resolved
    std::map<std::string, int, std::less<>> parameterByName_;
    std::unordered_map<int, int> parameterByHash_;
    std::vector<Layer> layers_;
    std::set<std::string, std::less<>> warned_;
    bool resolved_ = false;
};

}  // namespace engine
