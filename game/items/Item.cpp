/*
 * Moves an item between a holder's anchor, the open world and a resting anchor, posing it from
 * holdConfig or freeConfig. In each case the parent is set before the pose, because local values
 * are read against the parent in place at that moment.
 */
#include "game/items/Item.h"

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "game/data/ItemData.h"
#include "game/flow/GameplayManagerP.h"
#include "game/level/platforms/MovingCTransform.h"

void Item::BeHold(engine::Transform& anchorParent) {
    transform().SetParent(&anchorParent);
    Apply(transform(), holdConfig);
}

void Item::Free(const engine::Vector3& position) {
    // Off the hand and into the session's world, which survives room loads.
    GameplayManagerP* gameplay = GameplayManagerP::Ins();
    engine::Transform& body = transform();
    // With no gameplay manager the item is left without a parent.
    body.SetParent(gameplay ? &gameplay->transform() : nullptr);
    // Here freeConfig.Position is a world offset: a drop at (4, 0, 2) with an offset of (0, 0.5,
    // 0) lands at (4, 0.5, 2). The anchor overload uses the same value as a local position.
    body.SetPosition(position + freeConfig.Position);
    body.SetEulerAngles(freeConfig.Angle);
    body.SetLocalScale(freeConfig.Scale);
}

void Item::Free(engine::Transform& anchor) {
    transform().SetParent(&anchor);
    Apply(transform(), freeConfig);
}

// Writes local values only, so the pose moves along with the anchor.
void Item::Apply(engine::Transform& transform, const TransformConfigs& pose) {
    transform.SetLocalPosition(pose.Position);
    transform.SetLocalEulerAngles(pose.Angle);
    transform.SetLocalScale(pose.Scale);
}

void Item::RegisterType() {
    engine::TypeRegistry::Component<Item>("Item")
        .Base<VornExtension::RecylableObject>()
        .Field("Data", &Item::Data)
        .Field("Mover", &Item::Mover)
        .Field("freeConfig", &Item::freeConfig)
        .Field("holdConfig", &Item::holdConfig);
}
