#pragma once
#include "engine/core/Ref.h"
#include "game/bots/framework/BotC.h"

namespace engine {
class Transform;
}
namespace VornExtension {
class RecylableObject;
}

// A tentacle rising from a hole beside the path. While the player is in its zone it kills them within
// reach and, every few seconds, marks the ground and slams (a warning and an animation: the kill is the
// reach alone). It rests as soon as the player leaves.
class TentacleBot : public BotC<TentacleBot> {
  public:
    static void RegisterType();

    // Game seconds: the shortest wait between two strikes; the longest is timeExplode.
    static constexpr float MinStrikeDelay = 2.5f;
    // Real seconds from the warning to the slam.
    static constexpr float StrikeDelay = 0.5f;

    const char* TypeName() const override { return "TentacleBot"; }

    // The warning spawned before each strike.
    engine::Ref<VornExtension::RecylableObject> startVFX;
    // Where the warning goes.
    engine::Ref<engine::Transform> point;
    // Game seconds: the longest wait between two strikes.
    float timeExplode = 4.f;

    void InitStateMachine() override;
    void Calculating() override {}
    std::vector<engine::FieldProblem> ContentProblems() const override;
};
