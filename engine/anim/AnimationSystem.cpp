/*
 * Runs all enabled animation components once a frame from a single engine hook in the Tweens
 * phase. Components add themselves to one roster per kind and take themselves out again, and Step
 * walks the rosters in a fixed order. The first component added while an engine exists installs
 * the hook.
 */
#include "engine/anim/internal/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/CharacterRig.h"
#include "engine/anim/FootGrounding.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// The enabled components of one kind, in the order they were enabled. Removal during a pass leaves a
// hole that is closed after the pass, so a component switched off by an animation event is skipped, not
// visited after it is gone.
template <class T>
class Roster {
  public:
    // Adding an item twice keeps its first place, so it is never advanced twice in a pass.
    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    // Removing an item that is not listed does nothing, so a destructor may call this after the
    // component was already disabled.
    void Remove(T* item) {
        const auto found = std::find(items_.begin(), items_.end(), item);
        if (found == items_.end()) return;
        // Erasing here would shift the later items under the loop in Visit and make it skip one.
        if (visiting_) {
            *found = nullptr;
            holes_ = true;
        } else {
            items_.erase(found);
        }
    }
    template <class F>
    void Visit(F&& visit) {
        visiting_ = true;
        // By index and with the size read anew: the visited item may cause an Add, which can
        // reallocate the list. An item added this way is visited in the same pass.
        for (size_t i = 0; i < items_.size(); ++i)
            if (T* item = items_[i]) visit(*item);
        visiting_ = false;
        if (holes_) std::erase(items_, nullptr);
        holes_ = false;
    }

  private:
    std::vector<T*> items_;
    bool visiting_ = false;
    bool holes_ = false;
};

struct AnimationState {
    Engine* engine = nullptr;
    Roster<Animator> animators;
    Roster<CharacterRig> rigs;
    Roster<FullBodyIK> iks;
    Roster<FootGrounding> groundings;
};

AnimationState& State() {
    static Static<AnimationState> state;
    return *state;
}

// Without an engine the component is still listed; a later Add, or a direct Install, brings in the
// hook.
void InstallWhenRunning() {
    if (!State().engine && Engine::Exists()) AnimationSystem::Install(Engine::Current());
}

}  // namespace

void AnimationSystem::Install(Engine& engine) {
    AnimationState& state = State();
    // Keeps the hook single per engine; a second one would advance everything twice a frame.
    if (state.engine == &engine) return;
    state.engine = &engine;
    engine.AddHook(FramePhase::Tweens, &AnimationSystem::Step, kAnimationOrder);
}

// The order matters: animators settle the states, rigs pose the bones from them, IK bends the
// posed limbs, and grounding adjusts the feet last.
void AnimationSystem::Step() {
    AnimationState& state = State();
    state.animators.Visit([](Animator& animator) {
        animator.Advance(animator.updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                                                 : Time::DeltaTime());
    });
    state.rigs.Visit([](CharacterRig& rig) { rig.ApplyPose(rig.FrameSeconds()); });
    state.iks.Visit([](FullBodyIK& ik) { ik.Solve(); });
    state.groundings.Visit([](FootGrounding& grounding) { grounding.Solve(); });
}

void AnimationSystem::Add(Animator* animator) {
    InstallWhenRunning();
    State().animators.Add(animator);
}
void AnimationSystem::Remove(Animator* animator) {
    State().animators.Remove(animator);
}
void AnimationSystem::Add(CharacterRig* rig) {
    InstallWhenRunning();
    State().rigs.Add(rig);
}
void AnimationSystem::Remove(CharacterRig* rig) {
    State().rigs.Remove(rig);
}
void AnimationSystem::Add(FullBodyIK* ik) {
    InstallWhenRunning();
    State().iks.Add(ik);
}
void AnimationSystem::Remove(FullBodyIK* ik) {
    State().iks.Remove(ik);
}
void AnimationSystem::Add(FootGrounding* grounding) {
    InstallWhenRunning();
    State().groundings.Add(grounding);
}
void AnimationSystem::Remove(FootGrounding* grounding) {
    State().groundings.Remove(grounding);
}

}  // namespace engine
