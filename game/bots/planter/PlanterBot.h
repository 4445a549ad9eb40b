#pragma once
#include "engine/core/Ref.h"
#include "game/bots/framework/BotC.h"

namespace engine {
class Transform;
}
namespace VornExtension {
class RecylableObject;
}

// A potted plant that spits seeds. Once a player has come into its zone it never rests: every timeExplode
// seconds it spits a seed along its muzzle (a seed that touches the player carries them off), and it
// kills a player within reach in between.
class PlanterBot : public BotC<PlanterBot> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "PlanterBot"; }

    // The muzzle: seeds fly along its forward axis.
    engine::Ref<engine::Transform> explorepoint;
    // The puff at the muzzle.
    engine::Ref<VornExtension::RecylableObject> exploreEffect;
    // The seed: a template with a Rigidbody on its root.
    engine::Ref<VornExtension::RecylableObject> bulletEffect;
    // Metres per second.
    float speedBullet = 5.f;
    // Game seconds between two shots.
    float timeExplode = 3.f;

    // The puff under the muzzle and a seed leaving it at speedBullet (the moment of the spit animation).
    void Shoot();

    void InitStateMachine() override;
    void Calculating() override {}
    std::vector<engine::FieldProblem> ContentProblems() const override;
};
