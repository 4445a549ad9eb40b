#include "extension/CanvasUIExtension.h"

namespace VornExtension {

void CanvasUIExtension::SetPivot(Rect* rect, const engine::Vector2& pivot) {
    if (!rect) return;
    const engine::Vector2 shift = rect->size * (rect->pivot - pivot);
    rect->pivot = pivot;
    rect->localPosition.x -= shift.x;
    rect->localPosition.y -= shift.y;
}

engine::Vector2 CanvasUIExtension::ConvertToCanvasAnchorPos(const engine::Vector3& viewportPoint,
                                                            const engine::Vector2& canvasSize) {
    return engine::Vector2(viewportPoint.x, viewportPoint.y) * canvasSize - canvasSize / 2.f;
}

}  // namespace VornExtension
