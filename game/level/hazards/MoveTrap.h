#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

// A body that travels along its markers and back, for ever: a pause, the outward run from the first
// marker, a short halt at the far end, the run back. Every cycle starts again from the first marker.
class MoveTrap : public engine::Component {
  public:
    static void RegisterType();

    // Real seconds the body halts at the far end.
    static constexpr float TurnPause = 0.5f;

    const char* TypeName() const override { return "MoveTrap"; }

    // Game seconds of the outward run.
    float timeMoveClose = 1.f;
    // Game seconds of the run back.
    float timeMoveOpen = 1.f;
    // The moving body.
    engine::Ref<engine::Transform> TrapOri;
    // Game seconds before each outward run.
    float timeDelay = 0.f;
    // Easing of the outward run; the run back eases as tweens do by default.
    engine::Ease ease = engine::Ease::Linear;
    // The path markers, in order; at least two.
    std::vector<engine::Ref<engine::Transform>> points;
    // The running path tween.
    engine::Tween tween;

    // Starts the cycle over from its pause, dropping the one under way.
    void Move();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    engine::Routine Cycle();
    void Stop();
    // Reads the markers into `path`; false when fewer than two are left. The two runs are made again
    // only when a marker has moved since they were made.
    bool ReadPath();
    // Starts the run (the outward one with `outward`) from its beginning, making it on first use.
    void Run(engine::Transform& body, bool outward);

    // The marker positions read when the cycle began, outward order.
    std::vector<engine::Vector3> path;
    // The two runs, made once and restarted by every cycle, so that a running trap allocates nothing.
    engine::Tween outwardRun;
    engine::Tween backRun;
    // The positions the two runs were made for.
    std::vector<engine::Vector3> runPath;
    const engine::Transform* runBody = nullptr;
    engine::RoutineHandle cycle;
    bool started = false;
};
