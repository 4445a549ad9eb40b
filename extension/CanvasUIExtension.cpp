#include "extension/CanvasUIExtension.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace VornExtension {

void CanvasUIExtension::SetSprite(engine::Image& image, std::shared_ptr<engine::Sprite> sprite) {
    image.sprite = std::move(sprite);
    image.SetNativeSize();
}

void CanvasUIExtension::SetAlpha(engine::Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

void CanvasUIExtension::SetAlpha(engine::SpriteRenderer& renderer, float alpha) {
    renderer.color.a = alpha;
}

void CanvasUIExtension::SetPivot(engine::RectTransform* rect, const engine::Vector2& pivot) {
    if (!rect) return;
    // Holding a corner where it was keeps the whole rectangle, whatever its anchors, turn or scale: a
    // shift of size × (old pivot − new pivot) alone would be off by the anchors' span for stretched ones.
    const engine::Vector3 corner = rect->WorldCorners()[0];
    rect->SetPivot(pivot);
    engine::Transform& t = rect->transform();
    t.SetPosition(t.Position() + corner - rect->WorldCorners()[0]);
}

engine::Vector2 CanvasUIExtension::ConvertToCanvasAnchorPos(const engine::Vector3& worldPosition,
                                                            const engine::Camera& camera,
                                                            const engine::RectTransform& canvasRect) {
    const engine::Vector3 viewport = camera.WorldToViewportPoint(worldPosition);
    const engine::Vector2 canvasSize = canvasRect.Rect().Size();
    return engine::Vector2(viewport.x, viewport.y) * canvasSize - canvasSize / 2.f;
}

}  // namespace VornExtension
