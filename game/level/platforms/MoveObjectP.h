#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

// A platform that runs along its waypoint markers for ever, after a delay, optionally turning about the
// vertical axis to face where it is heading.
class MoveObjectP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "MoveObjectP"; }

    // Seconds of one pass, or units per second when baseSpeed.
    float timeMove = 1.f;
    // Game seconds before the motion starts.
    float timeDelay = 0.f;
    bool lookAtTarget = false;
    bool baseSpeed = false;
    // Share of the remaining turn made per second (the factor is clamped to 1).
    float rotationSpeed = 1.f;
    // The first point again at the end, so the path closes.
    bool closedPath = false;
    bool reversePath = false;
    engine::LoopType loopType = engine::LoopType::Yoyo;
    engine::Ease ease = engine::Ease::Linear;
    // Waypoint markers in order.
    std::vector<engine::Ref<engine::Transform>> points;
    // The markers' parent, for authoring only.
    engine::Ref<engine::Transform> pointParent;
    // Logs "Index: i" at each waypoint reached.
    bool useDebug = false;

    // The rotation the platform turns toward.
    engine::Quaternion targetQ = engine::IdentityRotation;
    // On its way back (after the last point of a back-and-forth pass).
    bool tempDir = false;
    // The running path tween.
    engine::Tween tween;

    // One more run of the start-up: the delay, then the path from the first point.
    void Move();
    // The path as it runs: the markers' world positions, closed and reversed as authored.
    std::vector<engine::Vector3> BuildPath() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    engine::Routine StartUp();
    void OnWaypoint(int index);

    // The path of the running tween, for the look rotation at each waypoint.
    std::vector<engine::Vector3> path;
};
