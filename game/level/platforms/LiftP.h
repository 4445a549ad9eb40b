#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/level/platforms/TransporterP.h"

namespace engine {
class Transform;
}

// A lift that rises (or runs) once from its start marker to its destination when the player steps on,
// and stays there until a reseter on the way back, or a reload of the room, puts it back. A revival
// leaves it where it is.
class LiftP : public TransporterP {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "LiftP"; }

    // Seconds from start to destination (game time, advanced in the physics step).
    float timeMove = 1.f;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> destination;
    engine::Tween moveTween;

    void ResetPosition() override;
    void Go() override;

    void OnDestroy() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;
};
