#include "game/items/TransformConfigs.h"

#include "engine/core/Transform.h"

void TransformConfigs::CopyValue(const engine::Transform& transform) {
    Position = transform.LocalPosition();
    Angle = transform.LocalEulerAngles();
    Scale = transform.LocalScale();
}
