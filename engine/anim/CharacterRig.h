#pragma once
#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/PoseKind.h"
#include "engine/anim/PoseStyle.h"
#include "engine/anim/RigBone.h"
#include "engine/anim/RigPose.h"
#include "engine/anim/StatePose.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;
class AnimatorController;
class Transform;

// Poses a primitive character model every frame from its Animator: each state shows the pose its name
// maps to in `poses` (a state not listed shows the pose of its own name, "Locomotion" or "Falling", else
// Idle with a warning), and a cross-fade blends the two states' poses by its weight. The pose is laid
// over the bones' rest pose (their local poses when first posed), so models of any size and proportions
// share one rig; bones left empty are not posed. The player's and the bots' models use it with their own
// state names.
class CharacterRig : public Component {
  public:
    static void RegisterType();

    Ref<Animator> animator;  // empty: the Animator on this object or the nearest above it
    int layer = 0;           // the animator layer whose states are shown
    std::vector<StatePose> poses;
    std::string speedParameter = "MoveSpeed";  // Float parameter driving the gait; empty: always full
    float runSpeed = 1.f;                      // value of the speed parameter at which the gait is full
    float weight = 1.f;                        // 0 leaves the rest pose, 1 shows the full pose
    PoseStyle style;

    Ref<Transform> hips;
    Ref<Transform> spine;
    Ref<Transform> head;
    Ref<Transform> leftUpperArm;
    Ref<Transform> leftLowerArm;
    Ref<Transform> leftHand;
    Ref<Transform> rightUpperArm;
    Ref<Transform> rightLowerArm;
    Ref<Transform> rightHand;
    Ref<Transform> leftUpperLeg;
    Ref<Transform> leftLowerLeg;
    Ref<Transform> leftFoot;
    Ref<Transform> rightUpperLeg;
    Ref<Transform> rightLowerLeg;
    Ref<Transform> rightFoot;

    ~CharacterRig() override;

    const char* TypeName() const override { return "CharacterRig"; }

    Transform* Bone(RigBone bone) const;
    // The pose a state of that name shows.
    PoseKind KindOf(std::string_view stateName) const;
    // Takes the bones' present local poses as their rest pose. A bone is captured by itself the first
    // time it is posed; call this after moving the bones of a model by hand.
    void CaptureRestPose();
    // Poses the bones for the animator's present state; `seconds` moves the rig's own clock (idle
    // breathing, flailing). The animation system calls it every frame after the animators.
    void ApplyPose(float seconds);
    // The pose applied last.
    const RigPose& CurrentPose() const { return pose_; }
    // The seconds the rig's clock moves in this frame: its animator's clock and speed.
    float FrameSeconds();

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Rest {
        const Transform* bone = nullptr;  // the transform captured, compared only
        Vector3 position{0.f};
        Quaternion rotation{1.f, 0.f, 0.f, 0.f};
        Vector3 scale{1.f};
    };

    Animator* FindAnimator();
    void Capture(RigBone bone, Transform& transform);
    // Rebuilds the pose of every state of the animator's controller when it changed.
    void MapStates(const Animator& playing);
    PoseKind KindAt(int state) const;

    std::array<Rest, kRigBoneCount> rest_;
    RigPose pose_;
    float clock_ = 0.f;
    std::shared_ptr<const AnimatorController> mappedFor_;
    std::vector<PoseKind> kinds_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
