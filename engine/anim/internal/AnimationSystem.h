#pragma once

namespace engine {

class Engine;
class Animator;
class CharacterRig;
class FullBodyIK;
class FootGrounding;

// Moves the animation of an engine once per frame, in FramePhase::Tweens at order kAnimationOrder: after
// Update (where the game sets parameters), routines, navigation agents and tweens (where bodies move),
// and before LateUpdate (cameras and held items follow posed bones). In that one pass, in this order:
// every enabled Animator advances on its clock and passes its events; every CharacterRig poses its bones
// from its animator; every FullBodyIK moves the hands to their effectors; every FootGrounding puts the
// feet on the ground. A hook rather than LateUpdate keeps that order fixed whatever order the
// components were enabled in.
class AnimationSystem {
  public:
    // Hooks the pass into `engine`; the first animation component enabled in an engine does it when
    // nobody has. Once per engine; later calls do nothing.
    static void Install(Engine& engine);
    static constexpr int kAnimationOrder = 100;

    // The pass itself (what the hook runs).
    static void Step();

  private:
    friend class Animator;
    friend class CharacterRig;
    friend class FullBodyIK;
    friend class FootGrounding;

    static void Add(Animator* animator);
    static void Remove(Animator* animator);
    static void Add(CharacterRig* rig);
    static void Remove(CharacterRig* rig);
    static void Add(FullBodyIK* ik);
    static void Remove(FullBodyIK* ik);
    static void Add(FootGrounding* grounding);
    static void Remove(FootGrounding* grounding);
};

}  // namespace engine
