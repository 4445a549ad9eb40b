#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "game/level/platforms/TransporterP.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

// A ship that sails its route once when the player steps aboard, turning toward each next waypoint, and
// stops at the last one. The player's revival (or a reseter) sends it back to its berth, the first point.
class ShipP : public TransporterP {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ShipP"; }

    // Units per second along the route.
    float speed = 1.f;
    // Share of the remaining turn made per second (the factor is clamped to 1).
    float rotationSpeed = 1.f;
    // The markers' parent, for authoring only.
    engine::Ref<engine::Transform> movePointParent;
    // The route; the first marker is the berth.
    std::vector<engine::Ref<engine::Transform>> movePoints;
    engine::Tween moveTween;
    engine::Quaternion targetQ = engine::IdentityRotation;

    void ResetPosition() override;
    void Go() override;
    // Sails `path` from its first point, once.
    void Move(std::vector<engine::Vector3> path);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    // The collider on the ship's own object: off while sailing, so the start volume stays quiet.
    engine::Ref<engine::Collider> _collider;
    engine::Subscription revived;
};
