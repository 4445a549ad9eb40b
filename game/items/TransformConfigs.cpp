/*
 * Copies a pose relative to the transform's parent, not in world space, so a copied pose gives the
 * same placement only under a parent that is placed alike.
 */
#include "game/items/TransformConfigs.h"

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

void TransformConfigs::CopyValue(const engine::Transform& transform) {
    Position = transform.LocalPosition();
    Angle = transform.LocalEulerAngles();
    Scale = transform.LocalScale();
}

void TransformConfigs::RegisterType() {
    engine::TypeRegistry::Struct<TransformConfigs>("TransformConfigs")
        .Field("Position", &TransformConfigs::Position)
        .Field("Angle", &TransformConfigs::Angle)
        .Field("Scale", &TransformConfigs::Scale);
}
