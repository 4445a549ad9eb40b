#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/player/items/IKType.h"

namespace engine {
class FullBodyIK;
struct IKEffector;
}  // namespace engine

// Reaches the character's hands toward targets (a lever, a held item's grip) over a full-body IK solver,
// blending both hands in and out smoothly.
class PlayerIKP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "PlayerIKP"; }

    // The solver on this object or below when unset.
    engine::Ref<engine::FullBodyIK> ik;
    // The hands' weight while active, 0..1.
    float handWeight = 1.f;
    // Rate per second at which the weight follows its target.
    float handWeightChange = 5.f;
    float targetHandWeight = 0.f;
    float currentHandWeight = 0.f;

    // Where the hand reaches to and how it turns, in world space.
    void SetIK(IKType type, const engine::Vector3& position, const engine::Quaternion& rotation);
    // Blends the hands in (to handWeight) or out (to 0).
    void ToggleHandWeight(bool active);
    // The right hand's effector for RightHand, the left one's otherwise; null without a solver.
    engine::IKEffector* GetIKEffector(IKType type) const;

    void Awake() override;
    void Update() override;
};
