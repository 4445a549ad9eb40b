// Character animation: the frame cost of a crowd of animated primitive characters (state machine,
// events, procedural pose, hand IK) and proof that animating them allocates nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/CharacterRig.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// Also the number of frames between two attacks of the same character, as the loop below triggers
// one character per frame.
constexpr int kCharacters = 200;

// Gives the animation events a receiver on each character, so that handling them is part of the
// measured frame. The handler only adds to a number and so allocates nothing itself.
class StepCounter : public engine::Component, public engine::IAnimationEventReceiver {
  public:
    void OnAnimationEvent(const std::string&) override { ++steps; }
    long long steps = 0;
};

// A run cycle with two footstep events, and an attack every so often through a trigger.
std::shared_ptr<engine::AnimatorController> RunnerController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"MoveSpeed", engine::AnimatorParameterType::Float},
                              {"Action", engine::AnimatorParameterType::Trigger}};
    engine::AnimatorControllerLayer layer;
    // The state names the MoveSpeed parameter, which Character sets to 1.
    engine::AnimatorState run{"Locomotion", "Run", 0.8f, true, 1.f, "MoveSpeed", {}};
    run.events = {{"StepL", -1.f, 0.25f}, {"StepR", -1.f, 0.75f}};
    // The event "Action" in this state and the trigger parameter "Action" share a name but are
    // separate things: one is sent to the receiver, the other starts the attack.
    engine::AnimatorState attack{"Attack", "Punch", 0.6f, false, 1.f, "", {{"Action", -1.f, 0.5f}}};
    // The states are copied into the layer, and the layer into the controller below, so each must
    // be complete before its copy is made.
    layer.states = {run, attack};
    engine::AnimatorTransition toAttack{
        "Any State", "Attack", {{"Action", engine::AnimatorConditionMode::If, 0}}, false, 1.f, 0.1f, true};
    // Carries no condition, so the way back to running needs no trigger.
    engine::AnimatorTransition back{"Attack", "Locomotion", {}, true, 0.9f, 0.1f, true};
    layer.transitions = {toAttack, back};
    controller->layers = {layer};
    return controller;
}

// Builds one runner with its bones, animator, event receiver and hand IK. All runners share the
// one controller, while parameters such as MoveSpeed are set on each animator.
engine::GameObject* Character(const std::shared_ptr<engine::AnimatorController>& controller, int index) {
    using engine::GameObject;
    GameObject* root = GameObject::Create("Runner");
    // Places the runners on a grid 20 wide: index 45 stands at x 5, z 2.
    root->transform().SetPosition({static_cast<float>(index % 20), 0, static_cast<float>(index / 20)});
    // Makes a child object at an offset from its parent and returns its transform for the rig.
    const auto bone = [](const char* name, engine::Transform& parent, engine::Vector3 at) {
        engine::Transform& t = GameObject::Create(name, &parent)->transform();
        t.SetLocalPosition(at);
        return &t;
    };
    auto* animator = root->AddComponent<engine::Animator>();
    animator->controller = controller;
    animator->SetFloat("MoveSpeed", 1.f);
    root->AddComponent<StepCounter>();
    auto* rig = root->AddComponent<engine::CharacterRig>();
    // Parents come before children, because each call dereferences the bone made earlier. The
    // offsets add up: the hips at 1, the spine at 1.1 and the head at 1.6 above the root.
    rig->hips = bone("Hips", root->transform(), {0, 1, 0});
    rig->spine = bone("Spine", *rig->hips, {0, 0.1f, 0});
    rig->head = bone("Head", *rig->spine, {0, 0.5f, 0});
    rig->leftUpperArm = bone("ArmL", *rig->spine, {-0.25f, 0.4f, 0});
    rig->leftLowerArm = bone("ForearmL", *rig->leftUpperArm, {0, -0.3f, 0});
    rig->leftHand = bone("HandL", *rig->leftLowerArm, {0, -0.3f, 0});
    rig->rightUpperArm = bone("ArmR", *rig->spine, {0.25f, 0.4f, 0});
    rig->rightLowerArm = bone("ForearmR", *rig->rightUpperArm, {0, -0.3f, 0});
    rig->rightHand = bone("HandR", *rig->rightLowerArm, {0, -0.3f, 0});
    rig->leftUpperLeg = bone("LegL", *rig->hips, {-0.12f, 0, 0});
    rig->leftLowerLeg = bone("ShinL", *rig->leftUpperLeg, {0, -0.45f, 0});
    rig->leftFoot = bone("FootL", *rig->leftLowerLeg, {0, -0.45f, 0});
    rig->rightUpperLeg = bone("LegR", *rig->hips, {0.12f, 0, 0});
    rig->rightLowerLeg = bone("ShinR", *rig->rightUpperLeg, {0, -0.45f, 0});
    rig->rightFoot = bone("FootR", *rig->rightLowerLeg, {0, -0.45f, 0});
    auto* ik = root->AddComponent<engine::FullBodyIK>();
    // Depends on the root having been placed above. The target lies about 0.46 from the right
    // upper arm's starting place, within the arm's length of 0.6, so the hand can reach it.
    ik->rightHandEffector.position = root->transform().Position() + engine::Vector3(0.3f, 1.2f, 0.35f);
    ik->rightHandEffector.positionWeight = 0.5f;
    return root;
}

// Measures one engine tick with all the runners in place, and reports heap allocations per frame
// and time per character.
void BM_Animate200Characters(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the controller pointer and the list of
    // animators.
    engine::Engine engine;
    const auto controller = RunnerController();
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < kCharacters; ++i)
        animators.push_back(Character(controller, i)->GetComponent<engine::Animator>());
    // Lets the scene run before measuring, so that allocations made in the first frames do not
    // count against the steady state.
    for (int i = 0; i < 60; ++i)
        engine.Tick();

    long long frame = 0;
    // Starts after the scene and the list are built; anything allocated between here and the count
    // below is included.
    bench::AllocationScope allocations;
    for (auto _ : state) {
        // Each character attacks once every two seconds, spread over the frames.
        animators[static_cast<size_t>(frame % kCharacters)]->SetTrigger("Action");
        engine.Tick();
        ++frame;
    }
    // The right side is evaluated before the counter's entry is created, so the allocation for
    // that entry is not counted.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    // The rate is characters times iterations per second, and inverting it gives seconds per
    // character: a frame of 2 ms shows as 10 microseconds.
    state.counters["seconds_per_character"] = benchmark::Counter(
        kCharacters, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Animate200Characters);

}  // namespace
