/*
 * Keeps a marker over its target: on each LateUpdate, Follow takes the local point from
 * GetAnchorPos, which has the manager project it, then writes the position and the alpha. The
 * setters return the marker so that a spawner can chain them. ResetPos belongs last in the chain,
 * because it places the marker from the target and parent set before it.
 */
#include "game/gui/TransformFollowerUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/TransformFollowerManager.h"

void TransformFollowerUI::Awake() {
    if (!rect) rect = engine::Ref<engine::RectTransform>(gameObject().GetComponent<engine::RectTransform>());
    group = engine::Ref<engine::CanvasGroup>(gameObject().GetComponent<engine::CanvasGroup>());
}

// A reused marker may still carry the 1.3 scale of an earlier ScaleUp.
TransformFollowerUI& TransformFollowerUI::ResetTransform() {
    transform().SetLocalRotation(engine::IdentityRotation);
    transform().SetLocalScale(engine::Vector3{1.f});
    return *this;
}

TransformFollowerUI& TransformFollowerUI::SetParent(engine::RectTransform* parentRect) {
    parent = engine::Ref<engine::RectTransform>(parentRect);
    // A null parent clears the reference but leaves the transform where it is in the hierarchy;
    // GetAnchorPos then returns the parking point.
    if (parentRect) transform().SetParent(&parentRect->transform(), false);
    return *this;
}

TransformFollowerUI& TransformFollowerUI::SetFollowTarget(engine::Transform* followTarget) {
    target = engine::Ref<engine::Transform>(followTarget);
    // This snapshot is what notFollowByTransform follows. A null target keeps the earlier point.
    if (followTarget) targetPosition = followTarget->Position();
    return *this;
}

TransformFollowerUI& TransformFollowerUI::ResetPos() {
    Follow();
    return *this;
}

engine::Vector2 TransformFollowerUI::GetAnchorPos() {
    TransformFollowerManager* manager = TransformFollowerManager::Ins();
    // Set before the early returns, so a parked marker counts as in front and is visible even if
    // the last placing had hidden it.
    inFront = true;
    if (!manager || !parent) return kNoTargetPosition;
    // Tested before the target, so a fixed point is still followed after the target is gone.
    if (notFollowByTransform) return manager->GetAnchorPos(*parent, targetPosition, &inFront);
    if (target) return manager->GetAnchorPos(*parent, target->Position(), &inFront);
    return kNoTargetPosition;
}

void TransformFollowerUI::Follow() {
    targetAnchorPos = GetAnchorPos();
    const engine::Vector3 local = transform().LocalPosition();
    // Only x and y come from the projection; the marker keeps its own local depth.
    transform().SetLocalPosition({targetAnchorPos.x, targetAnchorPos.y, local.z});
    if (group) group->alpha = inFront ? 1.f : 0.f;
}

void TransformFollowerUI::LateUpdate() {
    Follow();
}

void TransformFollowerUI::ScaleTo(float scale) {
    // The old tween goes first, or a ScaleUp cut short by a ScaleDown would leave two tweens
    // writing the same scale.
    tween.Kill();
    tween = engine::Tweens::Scale(transform(), scale, 0.2f).SetEase(engine::Ease::InOutSine);
}

void TransformFollowerUI::ScaleUp() {
    ScaleTo(1.3f);
}

void TransformFollowerUI::ScaleDown() {
    ScaleTo(1.f);
}

float TransformFollowerUI::GetRightZAngle(engine::Vector2 direction) {
    // Measured from the +x axis, from -180 to 180: (0, 1) gives 90, (0, -1) gives -90, and a zero
    // direction gives 0.
    return std::atan2(direction.y, direction.x) * 180.f / 3.14159265358979f;
}

void TransformFollowerUI::RegisterType() {
    engine::TypeRegistry::Component<TransformFollowerUI>("TransformFollowerUI")
        .Base<VornExtension::RecylableObject>()
        .Field("notFollowByTransform", &TransformFollowerUI::notFollowByTransform)
        .Field("rect", &TransformFollowerUI::rect)
        .Field("target", &TransformFollowerUI::target)
        .Field("parent", &TransformFollowerUI::parent)
        .Field("targetPosition", &TransformFollowerUI::targetPosition);
}
