#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorConditionMode.h"
#include "engine/anim/AnimatorParameterType.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AnimatorTransitionInfo.h"
#include "engine/anim/AnimatorUpdateMode.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimatorController;
class IAnimationEventReceiver;

// Plays an AnimatorController on its object: holds the parameter values, runs each layer's state
// machine, cross-fades between states and passes the clip events it crosses to the object's
// IAnimationEventReceiver components.
//
// The animation system moves every enabled animator once per frame, after Update, routines and tweens and
// before LateUpdate: parameters set in Update take effect in the same frame, and LateUpdate (cameras,
// held items) sees the bones already posed. Enabling an animator starts it afresh: parameters at their
// defaults, every layer in its default state (so a pooled model comes back standing in its first state).
//
// Unknown parameter or state names are warned about once per controller and name, and ignored.
class Animator : public Component {
  public:
    static void RegisterType();

    std::shared_ptr<AnimatorController> controller;
    float speed = 1.f;  // multiplies every state's speed; 0 holds the pose (negative counts as 0)
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    Animator();
    Animator(const Animator& other);
    ~Animator() override;

    const char* TypeName() const override { return "Animator"; }

    static int StringToHash(std::string_view name);

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    // Bools; on a trigger, the same as SetTrigger / ResetTrigger.
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool HasParameter(std::string_view name) const;

    // Jumps at once to a state, at `normalizedTime` of it, ending any cross-fade. `layer` -1: the first
    // layer that has such a state.
    void Play(std::string_view stateName, float normalizedTime = 0.f, int layer = -1);
    // Starts a cross-fade of `duration` seconds from what plays now to the state (from its start).
    void CrossFade(std::string_view stateName, float duration, int layer = -1);

    // In a cross-fade the current state is the one fading out; the next state is the one fading in.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    int LayerCount() const;

    // Back to the controller's defaults: parameter values and every layer's default state.
    void Rebind();
    // Runs the state machines on by `seconds` of the animator's clock (speed is applied here) and passes
    // the events crossed. The animation system calls it every frame; tests and tools may call it too.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Value {
        float number = 0.f;
        int integer = 0;
        bool flag = false;
    };
    struct Playback {
        int state = -1;
        double time = 0;     // normalised, loops counted
        bool fresh = false;  // the start point has not been passed yet: events there still fire
    };
    struct LayerPlayback {
        Playback current;
        Playback next;
        bool inTransition = false;
        double fadeElapsed = 0;
        float fadeDuration = 0.f;
    };

    // Binds the assigned controller when it changed (resolving it when needed); false without one.
    bool Bound() const;
    // The index of parameter `name` / `id` read or written as a `wanted` one (Bool: a bool or a trigger);
    // -1, with a warning once, when it is missing or of another type.
    int Parameter(std::string_view name, AnimatorParameterType wanted) const;
    int Parameter(int id, AnimatorParameterType wanted) const;
    int CheckParameter(int index, std::string_view shown, AnimatorParameterType wanted) const;
    void Warn(const std::string& key, const std::string& message) const;
    void ResetPlayback() const;
    int ResolveLayer(std::string_view stateName, int layer, int& state, const char* call) const;
    double StateRate(int layer, int state) const;
    // The stretch of normalised time a state covered in one Advance; `inclusive`: its start counts.
    struct Span {
        double from;
        double to;
        bool inclusive;
    };
    Span AdvanceState(int layer, Playback& playback, double seconds);
    void StartTransition(int layer, int to, float duration);
    void TryTransitions(int layer, const Span& span);
    bool CanFire(int layer, int transition, const Span& span) const;
    bool Holds(int parameter, AnimatorConditionMode mode, float threshold) const;
    void Deliver(const std::string& event);
    AnimatorStateInfo Info(int layer, const Playback& playback) const;

    mutable std::shared_ptr<AnimatorController> bound_;
    mutable std::vector<Value> values_;
    mutable std::vector<LayerPlayback> layers_;
    mutable bool warnedNoController_ = false;
    // An event passed in this Advance, delivered at its end.
    struct Pending {
        double at;  // where in the state's normalised time
        int order;  // its place in the state's events, for points passed at the same moment
        const std::string* name;
    };
    std::vector<Pending> pending_;
    std::vector<Ref<IAnimationEventReceiver>> receivers_;
};

}  // namespace engine
