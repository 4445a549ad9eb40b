#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "extension/RecylableObject.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

// A pooled heads-up marker that stays over a world object (or a fixed world point) on screen, placed after
// every frame. Behind the camera it fades out (through a CanvasGroup on it, when it has one) instead of
// showing at the mirrored point.
class TransformFollowerUI : public VornExtension::RecylableObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "TransformFollowerUI"; }

    // Follow the point the target had when it was set, not the target itself.
    bool notFollowByTransform = false;
    // The marker's rectangle; its own when not authored.
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Transform> target;
    // The rectangle the marker is placed in.
    engine::Ref<engine::RectTransform> parent;
    // Where the marker was last placed, in the parent's local units.
    engine::Vector2 targetAnchorPos{};
    // The world point followed with notFollowByTransform.
    engine::Vector3 targetPosition{};

    // Where a marker without a target parks, in its parent's local units.
    static constexpr engine::Vector2 kNoTargetPosition{100.f, 100.f};

    // Identity rotation and scale 1.
    TransformFollowerUI& ResetTransform();
    TransformFollowerUI& SetParent(engine::RectTransform* parentRect);
    TransformFollowerUI& SetFollowTarget(engine::Transform* followTarget);
    // Placed at once.
    TransformFollowerUI& ResetPos();
    void Follow();
    // Swells to 1.3, or back to 1, in 0.2 s.
    void ScaleUp();
    void ScaleDown();
    // Where the marker belongs now, in the parent's local units.
    engine::Vector2 GetAnchorPos();
    // The angle (degrees) of a screen direction, for markers that point.
    static float GetRightZAngle(engine::Vector2 direction);

    void Awake() override;
    void LateUpdate() override;

  private:
    void ScaleTo(float scale);

    engine::Tween tween;
    engine::Ref<engine::CanvasGroup> group;
    bool inFront = true;
};
